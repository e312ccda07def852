#!/usr/bin/env node
// Counts the loads that never start: a site reloaded again and again in one engine, with its
// service worker or without it (sw.js not found), each load given at most 20 s to show the
// first picture or the fatal report.
//   reloads.mjs <site folder> [--engine chromium|firefox] [--reloads N] [--no-service-worker]
import {parseArgs} from 'node:util';

import {reloadAgainAndAgain} from '../../tests/web/lib/reloads.mjs';

const {values: options, positionals} = parseArgs({
  allowPositionals: true,
  options: {
    'engine': {type: 'string', default: 'chromium'},
    'reloads': {type: 'string', default: '200'},
    'no-service-worker': {type: 'boolean', default: false},
  },
});
if (positionals.length !== 1) {
  console.error('usage: reloads.mjs <site folder> [--engine chromium|firefox] [--reloads N] [--no-service-worker]');
  process.exit(2);
}
const serviceWorker = !options['no-service-worker'];
const counts = await reloadAgainAndAgain(positionals[0], {
  engine: options.engine, reloads: Number(options.reloads), serviceWorker,
  onLoad: (index, result, ms) => { if (result !== 'shown' || process.env.VEMBA_VERBOSE) console.error(`reload ${index + 1}: ${result} (${ms.toFixed(0)} ms)`); },
});
console.log(`${options.engine}, ${serviceWorker ? 'with' : 'without'} the service worker: ` +
            `${counts.hung} of ${counts.loads.length} reloads hung, ${counts.fatal} fatal, ${counts.shown} showed the first picture`);
