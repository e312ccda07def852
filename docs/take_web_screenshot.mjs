#!/usr/bin/env node
// Takes docs/web-screenshot.png again: the page of the built site in Debian's Chromium, at
// 1024 x 768, once the first frame of the cycle is on screen. Needs tests/web's node_modules
// (scripts/install-deps.sh test).
//   node docs/take_web_screenshot.mjs [site folder] [output]
import {launchChromium} from '../tests/web/lib/chromium.mjs';
import {serveSite} from '../tests/web/lib/site_server.mjs';

const site = process.argv[2] ?? new URL('../build-web/site', import.meta.url).pathname;
const output = process.argv[3] ?? new URL('web-screenshot.png', import.meta.url).pathname;
const server = await serveSite(site);
const browser = await launchChromium();
try {
  const page = (await browser.pages())[0];
  await page.setViewport({width: 1024, height: 768});
  await page.goto(`${server.url}index.html`);
  await page.waitForFunction(() => {
    if (document.getElementById('frame').classList.contains('hidden')) return false;
    const [red] = document.getElementById('Picture1').getContext('2d').getImageData(509, 369, 1, 1).data;
    return red !== 240;
  }, {timeout: 180000});
  await page.screenshot({path: output, type: 'png'});
  console.log(`wrote ${output}`);
} finally {
  await browser.close();
  await server.close();
}
