#!/usr/bin/env node
// How many display frames show a new picture while the cycle runs forward faster than the
// display, in Debian's Chromium: the pointer at the interior's top-left (the fastest pace) and
// in its middle, after `+`. Where the page draws, each of its display frames takes a small copy
// of the area and compares it with the one before. Where the program's worker draws, the copy
// would not do (the page reads the worker's canvas only as it was first shown) and headless
// Chromium's screencast sends no frame for a worker's drawing: the worker's own display frames
// are counted instead, with those in which it drew a new picture.
//   display_frames.mjs <site folder> [seconds]
import {launchChromium} from '../../tests/web/lib/chromium.mjs';
import {serveSite} from '../../tests/web/lib/site_server.mjs';

const site = process.argv[2];
const seconds = Number(process.argv[3] ?? 3);
if (!site) {
  console.error('usage: display_frames.mjs <site folder> [seconds]');
  process.exit(2);
}

// Counts, over `seconds`, the page's display frames and those whose copy of the area differs from
// the frame before. A 64 x 48 copy of the whole area tells any two pictures of the cycle apart.
const COUNT = seconds => new Promise(resolve => {
  const area = document.getElementById('Picture1');
  const copy = new OffscreenCanvas(64, 48).getContext('2d', {willReadFrequently: true});
  let frames = 0, changed = 0, last = null;
  const end = performance.now() + seconds * 1000;
  const onFrame = now => {
    copy.drawImage(area, 0, 0, 64, 48);
    const pixels = copy.getImageData(0, 0, 64, 48).data;
    let hash = 0;
    for (let i = 0; i < pixels.length; ++i) hash = (hash * 31 + pixels[i]) | 0;
    if (last !== null) {
      frames += 1;
      if (hash !== last) changed += 1;
    }
    last = hash;
    if (now < end) requestAnimationFrame(onFrame);
    else resolve({frames, changed});
  };
  requestAnimationFrame(onFrame);
});

// The same count in the worker, whose painter is wrapped to count its display frames and draws.
const COUNT_IN_WORKER = seconds => new Promise(resolve => {
  const painter = Module.vembaPainter;
  const {draw, onFrame, show} = painter;
  let frames = 0, changed = 0, drewThisFrame = false, passes = 0, drawnAtOnce = 0;
  painter.show = number => { passes += 1; return show(number); };
  painter.draw = () => { drewThisFrame = true; drawnAtOnce += 1; draw(); };
  painter.onFrame = now => {
    frames += 1;
    drewThisFrame = false;
    onFrame(now);
    if (drewThisFrame) {
      changed += 1;
      drawnAtOnce -= 1;
    }
  };
  setTimeout(() => {
    Object.assign(painter, {draw, onFrame, show});
    resolve({frames, changed, passes, drawnAtOnce});
  }, seconds * 1000);
});

const server = await serveSite(site, {serviceWorker: false});
const browser = await launchChromium();
try {
  const page = (await browser.pages())[0];
  await page.setViewport({width: 1024, height: 768});
  await page.goto(`${server.url}index.html`);
  await page.waitForFunction(() => !document.getElementById('frame').classList.contains('hidden'), {timeout: 180000});
  const box = await page.$eval('#Picture1', area => {
    const {left, top} = area.getBoundingClientRect();
    return {left, top};
  });
  const EDGE = 2;
  for (const [where, column, row] of [['top-left', 0, 0], ['middle', 507, 382]]) {
    await page.mouse.move(box.left + EDGE + column + 0.5, box.top + EDGE + row + 0.5);
    await page.keyboard.type('+');
    await new Promise(resolve => setTimeout(resolve, 1000));
    const [worker] = page.workers();
    const workerDraws = await worker.evaluate(() => Module.vembaPainter?.context != null);
    const {frames, changed, passes, drawnAtOnce} = workerDraws ? await worker.evaluate(COUNT_IN_WORKER, seconds) : await page.evaluate(COUNT, seconds);
    console.log(`pointer at the ${where} after +: a new picture on ${changed} of ${frames} display frames ` +
                (workerDraws ? `(the worker draws; ${passes} passes, ${drawnAtOnce} pictures drawn as shown)` : '(the page draws)'));
  }
} finally {
  await browser.close();
  await server.close();
}
