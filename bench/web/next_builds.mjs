#!/usr/bin/env node
// Counts the first reloads that load a new build whole: builds of a site put up one after
// another under an open page (every file marked with its build, named by the build's own step),
// each followed by one reload, in each engine, with the service worker (each new build put up
// once the page's worker keeps the one shown) and without it (sw.js not found).
//   next_builds.mjs <site folder> [--engines chromium,firefox,webkit] [--rounds 20]
import {parseArgs} from 'node:util';

import {shareFirefox} from '../../tests/web/lib/browsers.mjs';
import {newBuildsUnderOpenPage} from '../../tests/web/lib/site_builds.mjs';

const {values: options, positionals} = parseArgs({
  allowPositionals: true,
  options: {
    'engines': {type: 'string', default: 'chromium,firefox,webkit'},
    'rounds': {type: 'string', default: '20'},
  },
});
if (positionals.length !== 1) {
  console.error('usage: next_builds.mjs <site folder> [--engines chromium,firefox,webkit] [--rounds 20]');
  process.exit(2);
}
// One Firefox for all its runs, a context of its own each, as in the tests.
const ended = [];
shareFirefox(end => ended.push(end));

let allWhole = true;
for (const engine of options.engines.split(',')) {
  for (const serviceWorker of [true, false]) {
    const mode = `${engine}, ${serviceWorker ? 'with' : 'without'} the service worker`;
    const started = performance.now();
    const rounds = [];
    // A run that cannot go on (a page that never showed, a service worker that never kept its
    // build) says so, with the rounds it had.
    let stopped = '';
    await newBuildsUnderOpenPage(positionals[0], {
      engine, serviceWorker, rounds: Number(options.rounds),
      onRound: round => {
        rounds.push(round);
        if (round.stale.length) console.error(`${mode}, ${round.tag}: not of it: ${round.stale.join(', ')}`);
      },
    }).catch(error => { stopped = `; stopped: ${error.message}`; });
    const whole = rounds.filter(round => round.stale.length === 0).length;
    allWhole &&= whole === rounds.length && !stopped;
    console.log(`${mode}: ${whole} of ${rounds.length} first reloads loaded the new build whole ` +
                `(${((performance.now() - started) / 1000).toFixed(0)} s)${stopped}`);
  }
}
for (const end of ended) await end();
process.exit(allWhole ? 0 : 1);
