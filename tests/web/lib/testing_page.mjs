// A site opened in Chromium for the page's own tests: the page itself at hand (puppeteer), and
// for the testing site the seam's lines (shown, ended, fatal) as the launcher would say them.
import {launchChromium} from './chromium.mjs';
import {EventQueue} from './event_queue.mjs';
import {serveSite} from './site_server.mjs';

export async function openSite(folder, {countNanoseconds, viewport = {width: 1024, height: 768}} = {}) {
  const server = await serveSite(folder);
  const browser = await launchChromium();
  const page = (await browser.pages())[0] ?? await browser.newPage();
  await page.setViewport(viewport);
  const told = new EventQueue();
  let log = '';
  page.on('console', message => { log += `${message.text()}\n`; });
  await page.exposeFunction('vembaTell', line => told.push(line));
  const query = countNanoseconds ? `?count_ns=${countNanoseconds}` : '';
  const url = `${server.url}index.html${query}`;
  await page.goto(url);
  return {
    server, browser, page, told, url,
    log: () => log,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// The visible interior (1014 x 734 from the area's (2, 2)) of a screenshot of the area, as RGB.
export async function shownInterior(page) {
  const box = await page.$eval('#Picture1', area => area.getBoundingClientRect().toJSON());
  const png = await page.screenshot({type: 'png', clip: {x: box.left + 2, y: box.top + 2, width: 1014, height: 734}});
  const {decodePng} = await import('./png.mjs');
  return decodePng(Buffer.from(png)).rgb;
}

// The same part of the picture the page holds under a number, as RGB.
export async function heldPicture(page, number) {
  const base64 = await page.evaluate(async number => {
    const canvas = new OffscreenCanvas(1014, 734);
    const context = canvas.getContext('2d');
    context.drawImage(await window.vembaTesting.picture(number), 0, 0);
    const rgba = context.getImageData(0, 0, 1014, 734).data;
    const rgb = new Uint8Array(1014 * 734 * 3);
    for (let p = 0; p < 1014 * 734; ++p) rgb.set(rgba.subarray(p * 4, p * 4 + 3), p * 3);
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
    return btoa(text);
  }, number);
  return Buffer.from(base64, 'base64');
}
