#!/usr/bin/env node
// Lighthouse's performance score of the site, mobile and desktop, served as README tells hosts
// to (gzip, application/wasm), in Debian's Chromium, headless. Lighthouse is not one of the
// tests' pinned packages: name its command (npm's lighthouse package, bin/lighthouse).
//   lighthouse.mjs <site folder> <lighthouse command> [runs]
import {execFile} from 'node:child_process';
import {mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';

import {CHROMIUM} from '../../tests/web/lib/chromium.mjs';
import {serveSite} from '../../tests/web/lib/site_server.mjs';

const [site, lighthouse, runs = '1'] = process.argv.slice(2);
if (!site || !lighthouse) {
  console.error('usage: lighthouse.mjs <site folder> <lighthouse command> [runs]');
  process.exit(2);
}
// Without a display Chromium must run headless; as root, without its sandbox.
const CHROME_FLAGS = '--headless=new --no-sandbox --disable-dev-shm-usage';

const server = await serveSite(site);
const reports = await mkdtemp(join(tmpdir(), 'vemba-lighthouse-'));
try {
  for (let run = 1; run <= Number(runs); ++run) {
    for (const preset of ['mobile', 'desktop']) {
      const report = join(reports, `${preset}-${run}.json`);
      await promisify(execFile)(lighthouse, [
        `${server.url}index.html`, ...(preset === 'desktop' ? ['--preset=desktop'] : []),
        `--chrome-flags=${CHROME_FLAGS}`, '--only-categories=performance', '--output=json',
        `--output-path=${report}`, '--quiet'], {env: {...process.env, CHROME_PATH: CHROMIUM}, timeout: 300000});
      const result = JSON.parse(await readFile(report, 'utf8'));
      const audit = name => result.audits[name].displayValue;
      console.log(`${preset}: performance ${Math.round(result.categories.performance.score * 100)} ` +
                  `(first contentful paint ${audit('first-contentful-paint')}, largest ${audit('largest-contentful-paint')}, ` +
                  `total blocking time ${audit('total-blocking-time')}, layout shift ${audit('cumulative-layout-shift')}, ` +
                  `speed index ${audit('speed-index')})${result.runtimeError ? ` error ${result.runtimeError.code}` : ''}`);
    }
  }
} finally {
  await server.close();
  await rm(reports, {recursive: true, force: true});
}
