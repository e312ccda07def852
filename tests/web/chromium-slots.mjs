#!/usr/bin/env node
// The Chromiums of one test run (lib/chromium_slots.mjs): started before the first browser test
// and ended after the last (ctest fixture).
//   chromium-slots.mjs start LISTING COUNT   starts COUNT browsers, each in a fresh profile
//                                            folder, and lists them in LISTING
//   chromium-slots.mjs stop LISTING          ends them and removes their folders
import {spawn} from 'node:child_process';
import {mkdtemp, open, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import puppeteer from 'puppeteer-core';

import {CHROMIUM, CHROMIUM_ARGS} from './lib/chromium.mjs';
import {readSlots} from './lib/chromium_slots.mjs';

const PREFIX = join(process.env.TMPDIR ?? tmpdir(), 'vemba-chromium.');
// Generous: a machine busy with other work makes a browser slow to start, never wrong.
const START_MS = 180000;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function startOne() {
  const folder = await mkdtemp(PREFIX);
  const args = [...puppeteer.defaultArgs({headless: true, args: CHROMIUM_ARGS, userDataDir: folder}),
                '--remote-debugging-port=0'];
  // Detached, its output in its folder: nothing of it holds this script's streams open, which
  // ctest waits on.
  const log = await open(join(folder, 'chromium.log'), 'a');
  const browser = spawn(CHROMIUM, args, {detached: true, stdio: ['ignore', log.fd, log.fd]});
  browser.unref();
  await log.close();
  // The browser writes its DevTools port and path into the profile once it listens.
  const until = performance.now() + START_MS;
  while (performance.now() < until) {
    const written = await readFile(join(folder, 'DevToolsActivePort'), 'utf8').catch(() => '');
    const [port, path] = written.split('\n');
    if (port && path) return `${folder} ${browser.pid} ws://127.0.0.1:${port}${path}`;
    if (browser.exitCode !== null) break;
    await sleep(50);
  }
  throw new Error(`Chromium did not start in ${folder}: ${await readFile(join(folder, 'chromium.log'), 'utf8')}`);
}

// Whether the process group of pid was there to take the signal.
function signalled(pid, signal) {
  try {
    process.kill(-pid, signal);
    return true;
  } catch {
    return false;
  }
}

// The browsers end side by side: each takes seconds to.
async function stop(listing) {
  await Promise.all((await readSlots(listing).catch(() => [])).map(stopOne));
  await rm(listing, {force: true});
}

async function stopOne({folder, pid}) {
  // Only ever a folder this script made: the listing is a file anyone could have written.
  if (!folder.startsWith(PREFIX) || folder.slice(PREFIX.length).includes('/')) {
    process.stderr.write(`chromium-slots: not a folder of the tests: '${folder}'\n`);
    return;
  }
  // The browser's process group, its helpers too, made to end at once: its profile is thrown
  // away, so nothing needs the seconds a browser takes to end cleanly.
  if (signalled(pid, 'SIGKILL')) {
    const until = performance.now() + 30000;
    while (performance.now() < until && signalled(pid, 0)) await sleep(50);
  }
  await rm(folder, {recursive: true, force: true});
}

const [action, listing, count = '1'] = process.argv.slice(2);
if (action === 'start') {
  const started = performance.now();
  const lines = [];
  try {
    for (let slot = 0; slot < Number(count); ++slot) {
      lines.push(await startOne());
      await writeFile(listing, `${lines.join('\n')}\n`);
    }
  } catch (error) {
    await stop(listing);
    throw error;
  }
  console.log(`${count} Chromiums started in ${Math.round(performance.now() - started)} ms`);
} else if (action === 'stop') {
  await stop(listing);
} else {
  process.stderr.write('usage: chromium-slots.mjs start LISTING COUNT | stop LISTING\n');
  process.exit(2);
}
