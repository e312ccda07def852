#!/usr/bin/env node
// Where the worker's start-up goes, step by step, over several fresh loads of an instrumented
// copy of a site: the program's script appended with timing wrappers (the clock the calibration
// reads, the handing of each picture's file to the browser's decoder, createImageBitmap's call
// and when its bitmap is made), which report
// to the page 3 s after the area was shown, in a message of their own that the page ignores.
// Times are from navigation start, on the page's clock: the median over the runs, and their range.
//   start_up_steps.mjs <site folder> [runs]
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {launchChromium} from '../../tests/web/lib/chromium.mjs';
import {siteFile} from '../../tests/web/lib/site_files.mjs';
import {serveSite} from '../../tests/web/lib/site_server.mjs';

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 5);
if (!site) {
  console.error('usage: start_up_steps.mjs <site folder> [runs]');
  process.exit(2);
}

// Appended to the program's script: it runs before the program does (the program waits for its
// WebAssembly), so it can wrap what the program calls from there on.
const INSTRUMENT = `
;(() => {
  const at = () => performance.timeOrigin + performance.now();
  const steps = {scriptEnd: at(), mainStart: null, firstClock: null, lastClock: null, pictures: [], lastBitmap: null};
  const onInitialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = () => {
    steps.mainStart = at();
    if (onInitialized) onInitialized();
  };
  // Only the calibration reads the program's clock.
  const clockName = Object.keys(asmLibraryArg).find(key => asmLibraryArg[key] === self._clock_gettime ||
                                                            asmLibraryArg[key] === self._emscripten_get_now);
  const clock = asmLibraryArg[clockName];
  asmLibraryArg[clockName] = (...args) => {
    const now = at();
    if (steps.firstClock === null) steps.firstClock = now;
    steps.lastClock = now;
    return clock(...args);
  };
  const handName = Object.keys(asmLibraryArg).find(key => asmLibraryArg[key] === self.vemba_decode_picture);
  const hand = asmLibraryArg[handName];
  let current = null;
  asmLibraryArg[handName] = (...args) => {
    current = {handed: at(), bitmapCalls: 0};
    steps.pictures.push(current);
    const result = hand(...args);
    current.returned = at();
    return result;
  };
  const makeBitmap = self.createImageBitmap;
  self.createImageBitmap = (...args) => {
    const start = at();
    const promise = makeBitmap(...args);
    if (current) current.bitmapCalls += at() - start;
    promise.then(() => { steps.lastBitmap = at(); });
    return promise;
  };
  // Reported once the first pause is under way, wherever the calibration ran.
  self.addEventListener('message', event => {
    if (event.data.type === 'area-shown') setTimeout(() => postMessage({type: 'bench-steps', steps}), 3000);
  });
})();
`;

const WATCH = () => {
  const bench = window.vembaSteps = {workerStart: null, areaShown: null, steps: null};
  const PageWorker = window.Worker;
  window.Worker = class extends PageWorker {
    constructor(...args) {
      super(...args);
      bench.workerStart = performance.now();
      this.addEventListener('message', event => {
        if (event.data.type === 'show-area') bench.areaShown = performance.now();
        if (event.data.type === 'bench-steps') bench.steps = event.data.steps;
      });
    }
  };
};

const copy = await mkdtemp(join(tmpdir(), 'vemba-steps-'));
const rows = new Map();
const add = (name, value) => rows.set(name, [...(rows.get(name) ?? []), value]);
try {
  await cp(site, copy, {recursive: true});
  const program = await siteFile(copy, 'vemba-kidney.js');
  await writeFile(program, (await readFile(program, 'utf8')) + INSTRUMENT);
  const server = await serveSite(copy);
  try {
    for (let run = 0; run < runs; ++run) {
      const browser = await launchChromium();
      try {
        const page = (await browser.pages())[0];
        await page.setViewport({width: 1024, height: 768});
        await page.evaluateOnNewDocument(WATCH);
        await page.goto(`${server.url}index.html`);
        await page.waitForFunction(() => window.vembaSteps.steps !== null, {timeout: 180000});
        const {workerStart, areaShown, steps, origin} =
          await page.evaluate(() => ({...window.vembaSteps, origin: performance.timeOrigin}));
        const page_ = absolute => absolute - origin;
        const pictures = steps.pictures;
        let handing = 0, bitmaps = 0;
        pictures.forEach(picture => {
          handing += picture.returned - picture.handed - picture.bitmapCalls;
          bitmaps += picture.bitmapCalls;
        });
        add('worker started (page)', workerStart);
        add('worker script run', page_(steps.scriptEnd));
        add('program started (WebAssembly ready)', page_(steps.mainStart));
        add('first picture handed to the decoder', page_(pictures[0].handed));
        add('last picture handed to the decoder', page_(pictures.at(-1).returned));
        add('last bitmap made', page_(steps.lastBitmap));
        add('area shown (page)', areaShown);
        add('calibration started', page_(steps.firstClock));
        add('calibration, ms', steps.lastClock - steps.firstClock);
        add('handing over (the file copied), ms', handing);
        add('createImageBitmap calls, until each returned, ms', bitmaps);
      } finally {
        await browser.close();
      }
    }
  } finally {
    await server.close();
  }
} finally {
  await rm(copy, {recursive: true, force: true});
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`start-up steps of ${site}, ${runs} fresh loads in headless Chromium: median (range), ms from navigation start unless said`);
for (const [name, values] of rows) {
  console.log(`  ${name.padEnd(56)} ${median(values).toFixed(0).padStart(6)} (${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)})`);
}
