#!/usr/bin/env node
// The browser site's benchmarks, each beside an empty page in the same Chromium:
//   load to first frame   navigation start to the first picture painted (the empty
//                         page: to its first display frame)
//   long tasks            tasks over 50 ms on the page's thread until a second after the
//                         first picture
//   memory                what Chromium's processes hold (proportional set size), the program's
//                         site against an empty page
//   start-up steps        from navigation start: the worker started, the first picture handed
//                         to the page (where the page draws), the area shown (program loaded
//                         and compiled, calibrated, pictures decoded and made bitmaps)
//   download size         the site's files as a visitor's browser fetches them
//   web_bench.mjs <site folder> [runs]
import {copyFile, readdir, readFile, stat} from 'node:fs/promises';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

import {launchChromium} from '../../tests/web/lib/chromium.mjs';
import {serveSite} from '../../tests/web/lib/site_server.mjs';

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 5);
if (!site) {
  console.error('usage: web_bench.mjs <site folder> [runs]');
  process.exit(2);
}
await copyFile(new URL('empty.html', import.meta.url), join(site, 'bench-empty.html'));

// Watches the page from its first script on: the program's messages to the page, the long
// tasks on the page's thread, and the display frame after the one in which the area was shown
// with its first picture (drawn by the worker, or by the page at the frame it was shown in).
const WATCH = () => {
  const bench = window.vembaBench = {firstFrame: null, firstDisplayFrame: null, shows: 0, workerStart: null,
                                     firstPicture: null, areaShown: null, longTasks: []};
  requestAnimationFrame(() => { bench.firstDisplayFrame = performance.now(); });
  new PerformanceObserver(list => bench.longTasks.push(...list.getEntries().map(entry => entry.duration)))
    .observe({type: 'longtask', buffered: true});
  const PageWorker = window.Worker;
  window.Worker = class extends PageWorker {
    constructor(...args) {
      super(...args);
      bench.workerStart = performance.now();
      this.addEventListener('message', event => {
        const type = event.data.type;
        if (type === 'picture' && bench.firstPicture === null) bench.firstPicture = performance.now();
        if (type === 'show-area') bench.areaShown = performance.now();
        if (type === 'show') bench.shows++;
      });
    }
  };
  document.addEventListener('DOMContentLoaded', () => {
    const frame = document.getElementById('frame');
    if (!frame) return;
    new MutationObserver((changes, observer) => {
      if (frame.classList.contains('hidden')) return;
      observer.disconnect();
      requestAnimationFrame(() => requestAnimationFrame(() => { bench.firstFrame = performance.now(); }));
    }).observe(frame, {attributes: true, attributeFilter: ['class']});
  });
};

// The proportional set size of the browser and all its processes, in MB.
async function browserMemory(browser) {
  const all = await readdir('/proc');
  const parents = new Map();
  for (const pid of all.filter(name => /^\d+$/.test(name))) {
    try {
      const fields = (await readFile(`/proc/${pid}/stat`, 'utf8')).split(') ')[1].split(' ');
      parents.set(Number(pid), Number(fields[1]));
    } catch { /* gone */ }
  }
  const root = browser.process().pid;
  const within = pid => { for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === root) return true; return false; };
  let kilobytes = 0;
  for (const pid of parents.keys()) {
    if (!within(pid)) continue;
    try {
      const rollup = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
      kilobytes += Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]);
    } catch { /* gone */ }
  }
  return kilobytes / 1024;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const server = await serveSite(site);
const results = {empty: {load: [], memory: []}, site: {load: [], memory: [], worker: [], pictures: [], area: [], longTasks: [], longest: []}};
try {
  for (let run = 0; run < runs; ++run) {
    for (const which of ['empty', 'site']) {
      // A fresh browser each time: nothing cached, no service worker yet.
      const browser = await launchChromium();
      try {
        const page = (await browser.pages())[0];
        await page.setViewport({width: 1024, height: 768});
        await page.evaluateOnNewDocument(WATCH);
        await page.goto(`${server.url}${which === 'empty' ? 'bench-empty.html' : 'index.html'}`);
        const field = which === 'empty' ? 'firstDisplayFrame' : 'firstFrame';
        await page.waitForFunction(field => window.vembaBench[field] !== null, {timeout: 180000}, field);
        const bench = await page.evaluate(() => window.vembaBench);
        results[which].load.push(bench[field]);
        if (which === 'site') {
          results.site.worker.push(bench.workerStart);
          results.site.pictures.push(bench.firstPicture);
          results.site.area.push(bench.areaShown);
          // Start-up's long tasks: those until a second after the first picture.
          await sleep(1000);
          const longTasks = await page.evaluate(() => window.vembaBench.longTasks);
          results.site.longTasks.push(longTasks.length);
          results.site.longest.push(Math.max(0, ...longTasks));
        } else {
          await sleep(1000);
        }
        results[which].memory.push(await browserMemory(browser));
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  await server.close();
}

let files = 0, gzipped = 0;
const listing = [];
for (const name of (await readdir(site)).filter(name => name !== 'bench-empty.html').sort()) {
  const bytes = await readFile(join(site, name));
  files += bytes.length;
  gzipped += gzipSync(bytes, {level: 9}).length;
  listing.push(`${name} ${bytes.length}`);
}

const ms = value => (value === null || value === undefined ? 'not seen' : `${value.toFixed(0)} ms`);
console.log(`browser benchmarks, median of ${runs} runs in Debian's Chromium (${(await stat('/usr/bin/chromium')).isFile() ? 'headless' : ''}):`);
console.log(`  load to first frame:   site ${ms(median(results.site.load))}, empty page ${ms(median(results.empty.load))} (to its first display frame)`);
console.log(`  from navigation start: worker started ${ms(median(results.site.worker))}, first picture handed to the page ${ms(median(results.site.pictures))} (only where the page draws: program loaded and compiled, calibrated, first picture decoded), area shown ${ms(median(results.site.area))}`);
console.log(`  long tasks (> 50 ms) on the page's thread in start-up: ${results.site.longTasks.join(', ')} (runs), the longest ${results.site.longest.map(v => v.toFixed(0)).join(', ')} ms`);
console.log(`  runs, load to first frame: site ${results.site.load.map(v => v.toFixed(0)).join(', ')} ms; memory: site ${results.site.memory.map(v => v.toFixed(0)).join(', ')} MB, empty ${results.empty.memory.map(v => v.toFixed(0)).join(', ')} MB`);
console.log(`  memory (PSS of all Chromium's processes): site ${median(results.site.memory).toFixed(0)} MB, empty page ${median(results.empty.memory).toFixed(0)} MB`);
console.log(`  download: ${(files / 1024).toFixed(0)} KiB in ${listing.length} files, ${(gzipped / 1024).toFixed(0)} KiB gzipped (${listing.join(', ')})`);
