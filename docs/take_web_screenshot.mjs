#!/usr/bin/env node
// Takes the README's pictures of the page again, once the first picture of the cycle is on
// screen: docs/web-screenshot.png in Debian's Chromium at 1024 x 768, web-screenshot-firefox.png
// in Firefox ESR, web-screenshot-webkit.png in WebKitGTK (on an Xvfb), and
// web-screenshot-phone.png in Chromium as a 390 x 844 phone with a touch screen. Needs
// tests/web's node_modules and the browsers (scripts/install-deps.sh test).
//   node docs/take_web_screenshot.mjs [site folder]
import {writeFile} from 'node:fs/promises';

import {launchBrowser} from '../tests/web/lib/browsers.mjs';
import {launchDriver} from '../tests/web/lib/drivers.mjs';
import {serveSite} from '../tests/web/lib/site_server.mjs';

const site = process.argv[2] ?? new URL('../build-web/site', import.meta.url).pathname;
const output = name => new URL(name, import.meta.url).pathname;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function shown(driver) {
  for (let tries = 0; tries < 1800; ++tries) {
    if (await driver.evaluate(() => !document.getElementById('frame').classList.contains('hidden'))) return;
    await sleep(100);
  }
  throw new Error('the first picture never came');
}

const server = await serveSite(site);
try {
  for (const [engine, name] of [['chromium', 'web-screenshot.png'], ['firefox', 'web-screenshot-firefox.png'],
                                ['webkit', 'web-screenshot-webkit.png']]) {
    const driver = await launchDriver(engine);
    try {
      await driver.goto(`${server.url}index.html`);
      await shown(driver);
      await sleep(500);
      await writeFile(output(name), await driver.screenshot());
      console.log(`wrote ${output(name)}`);
    } finally {
      await driver.close();
    }
  }
  const browser = await launchBrowser('chromium');
  try {
    const page = (await browser.pages())[0];
    await page.setViewport({width: 390, height: 844, isMobile: true, hasTouch: true});
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() => !document.getElementById('frame').classList.contains('hidden'), {timeout: 180000});
    await sleep(500);
    await page.screenshot({path: output('web-screenshot-phone.png'), type: 'png'});
    console.log(`wrote ${output('web-screenshot-phone.png')}`);
  } finally {
    await browser.close();
  }
} finally {
  await server.close();
}
