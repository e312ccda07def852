#!/usr/bin/env node
// Where a fresh load's start-up time goes, from one Chromium trace (no cache, no service worker
// yet): the tasks of 20 ms or more on the page's thread and on the program's worker, from
// navigation start to a second after the area is shown, each with its wall time, the processor
// time its thread had (on a busy machine a task is long mostly because its thread waited), and
// what took longest inside it. With a trace file named, the trace is also kept there.
//   start_up_trace.mjs <site folder> [trace.json]
import {writeFile} from 'node:fs/promises';

import {launchChromium} from '../../tests/web/lib/chromium.mjs';
import {serveSite} from '../../tests/web/lib/site_server.mjs';

const site = process.argv[2];
if (!site) {
  console.error('usage: start_up_trace.mjs <site folder> [trace.json]');
  process.exit(2);
}
const CATEGORIES = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'blink.user_timing',
                    'loading', 'toplevel'];
const LONGEST_SHOWN_MS = 20;

const server = await serveSite(site);
const browser = await launchChromium();
let events;
try {
  const page = (await browser.pages())[0];
  await page.setViewport({width: 1024, height: 768});
  await page.tracing.start({categories: CATEGORIES});
  await page.goto(`${server.url}index.html`);
  await page.waitForFunction(() => !document.getElementById('frame').classList.contains('hidden'), {timeout: 120000});
  await new Promise(resolve => setTimeout(resolve, 1000));
  const trace = Buffer.from(await page.tracing.stop()).toString();
  if (process.argv[3]) await writeFile(process.argv[3], trace);
  events = JSON.parse(trace).traceEvents;
} finally {
  await browser.close();
  await server.close();
}

const threadOf = event => `${event.pid}:${event.tid}`;
const threadNames = new Map(events.filter(e => e.name === 'thread_name').map(e => [threadOf(e), e.args.name]));
const navigation = events.find(e => e.name === 'navigationStart' && /index\.html/.test(e.args?.data?.documentLoaderURL ?? ''));
const ms = microseconds => (microseconds / 1000).toFixed(0);
const INSIDE_NOT_SHOWN = /RunTask|ThreadController|mojo|SimpleWatcher|RunMicrotasks|v8\.(run|callFunction)/;
for (const [thread, name] of threadNames) {
  const page = thread === threadOf(navigation);
  if (!page && !(thread.startsWith(`${navigation.pid}:`) && name.startsWith('DedicatedWorker'))) continue;
  console.log(`\n${page ? "the page's thread" : 'the worker'} (${name}): from navigation, ms: wall (processor) what`);
  const own = events.filter(e => threadOf(e) === thread && e.ph === 'X' && e.ts >= navigation.ts);
  for (const task of own.filter(e => e.name === 'RunTask' && e.dur >= LONGEST_SHOWN_MS * 1000)) {
    const inside = own.filter(e => e !== task && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur &&
                                   !INSIDE_NOT_SHOWN.test(e.name))
      .sort((a, b) => b.dur - a.dur).slice(0, 3)
      .map(e => `${e.name}${e.args?.data?.url ? ` ${e.args.data.url.replace(/.*\//, '')}` : ''} ${ms(e.dur)}`);
    console.log(`${ms(task.ts - navigation.ts).padStart(6)} ${ms(task.dur).padStart(6)} (${ms(task.tdur ?? 0)})  ${inside.join(', ')}`);
  }
}
