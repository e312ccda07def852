#!/usr/bin/env node
// Where Chromium's memory goes with the site: each kind of process's proportional set size (what
// web_bench.mjs adds up) and private dirty memory (its own, written; steadier, as it does not
// move when other Chromiums share the program's pages), beside an empty page and a page that
// only keeps and draws 24 bitmaps of the area's size (bitmaps_only.html, the floor of any page
// that keeps them), each in a fresh Chromium, a while after the area is shown.
//   memory_parts.mjs <site folder> [runs] [ms after the area is shown, 1000 unless said]
import {copyFile, readdir, readFile, rm} from 'node:fs/promises';
import {join} from 'node:path';

import {launchChromium} from '../../tests/web/lib/chromium.mjs';
import {serveSite} from '../../tests/web/lib/site_server.mjs';

const site = process.argv[2];
const runs = Number(process.argv[3] ?? 3);
const after = Number(process.argv[4] ?? 1000);
if (!site) {
  console.error('usage: memory_parts.mjs <site folder> [runs] [ms after the area is shown]');
  process.exit(2);
}
// Served from the site's folder for the time of the runs, and taken away after them, so that
// web_bench.mjs never counts them in the site's download.
const COPIED = [['empty.html', 'bench-empty.html'], ['bitmaps_only.html', 'bench-bitmaps-only.html'],
                ['bitmaps_only_worker.js', 'bitmaps-only-worker.js']];
for (const [from, to] of COPIED) await copyFile(new URL(from, import.meta.url), join(site, to));
const PAGES = {empty: 'bench-empty.html', 'bitmaps only': 'bench-bitmaps-only.html', site: 'index.html'};

// Each of the browser's processes by its kind (--type, and a utility's service), in MB.
async function parts(browser) {
  const parents = new Map();
  for (const pid of (await readdir('/proc')).filter(name => /^\d+$/.test(name))) {
    try {
      parents.set(Number(pid), Number((await readFile(`/proc/${pid}/stat`, 'utf8')).split(') ')[1].split(' ')[1]));
    } catch { /* gone */ }
  }
  const root = browser.process().pid;
  const within = pid => { for (let p = pid; p > 1; p = parents.get(p) ?? 0) if (p === root) return true; return false; };
  const kinds = {};
  for (const pid of parents.keys()) {
    if (!within(pid)) continue;
    try {
      // Chromium writes its processes' command lines over with spaces.
      const command = (await readFile(`/proc/${pid}/cmdline`, 'utf8')).split(/[\0 ]/);
      const option = name => command.find(arg => arg.startsWith(`--${name}=`))?.slice(name.length + 3);
      const kind = [option('type') ?? 'browser', option('utility-sub-type')?.replace(/.*\./, '')].filter(Boolean).join(' ');
      const rollup = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
      const field = name => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(rollup)[1]) / 1024;
      const part = kinds[kind] ??= {pss: 0, dirty: 0};
      part.pss += field('Pss');
      part.dirty += field('Private_Dirty');
    } catch { /* gone */ }
  }
  return kinds;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = Object.fromEntries(Object.keys(PAGES).map(page => [page, []]));
const server = await serveSite(site);
try {
  for (let run = 0; run < runs; ++run) {
    for (const [which, file] of Object.entries(PAGES)) {
      const browser = await launchChromium();
      try {
        const page = (await browser.pages())[0];
        await page.setViewport({width: 1024, height: 768});
        await page.goto(`${server.url}${file}`);
        if (which !== 'empty') {
          await page.waitForFunction(() => !document.getElementById('frame').classList.contains('hidden'), {timeout: 120000});
        }
        await new Promise(resolve => setTimeout(resolve, after));
        results[which].push(await parts(browser));
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  await server.close();
  for (const [, to] of COPIED) await rm(join(site, to), {force: true});
}

const total = (kinds, field) => Object.values(kinds).reduce((sum, part) => sum + part[field], 0);
console.log(`Chromium's processes, MB, median of ${runs} runs, ${after} ms after the area is shown: ` +
            'proportional set size (private dirty)');
const kinds = [...new Set(Object.values(results).flat().flatMap(Object.keys))].sort();
const cell = (which, field, of) => median(results[which].map(of)).toFixed(1);
for (const which of Object.keys(PAGES)) {
  const row = kinds.map(kind => `${kind} ${cell(which, 'pss', k => k[kind]?.pss ?? 0)} (${cell(which, 'dirty', k => k[kind]?.dirty ?? 0)})`);
  console.log(`  ${which}: ${cell(which, 'pss', k => total(k, 'pss'))} (${cell(which, 'dirty', k => total(k, 'dirty'))}): ${row.join(', ')}`);
}
const above = (which, field) => median(results[which].map((kinds, run) => total(kinds, field) - total(results.empty[run], field)));
console.log(`  above the empty page: site +${above('site', 'pss').toFixed(1)} (+${above('site', 'dirty').toFixed(1)}), ` +
            `bitmaps only +${above('bitmaps only', 'pss').toFixed(1)} (+${above('bitmaps only', 'dirty').toFixed(1)})`);
