// The Chromiums a test run shares: started once before the first browser test and ended after
// the last (a ctest fixture, chromium-slots.mjs), so that a test does not pay for starting a
// browser. Each runs in a slot that serves one test at a time: the test takes it by locking it,
// opens a browser context of its own in it (its own cache, storage and service workers, as a
// fresh browser has) and closes that context when it is done. The lock is held by a flock(1)
// beside the test, which lets go when the test's end closes its pipe, however the test ends.
//
// The listing holds one line per slot: its folder (the browser's profile and lock), the browser's
// process id and its DevTools address.
import {spawn} from 'node:child_process';
import {createInterface} from 'node:readline';
import {readFile} from 'node:fs/promises';

import puppeteer from 'puppeteer-core';

export const SLOTS_LISTING = process.env.VEMBA_CHROMIUM_SLOTS;

export async function readSlots(listing) {
  const text = await readFile(listing, 'utf8');
  return text.split('\n').filter(Boolean).map(line => {
    const [folder, pid, endpoint] = line.split(' ');
    return {folder, pid: Number(pid), endpoint};
  });
}

// Locks the slot's folder for as long as this process lives or until release() is called;
// null when another test holds it.
async function lockSlot(folder) {
  const BUSY = 75;
  const holder = spawn('flock', ['--nonblock', '--conflict-exit-code', String(BUSY), `${folder}/test.lock`,
                                 'sh', '-c', 'echo taken; exec cat >/dev/null'],
                       {stdio: ['pipe', 'pipe', 'inherit']});
  const taken = await new Promise((resolve, reject) => {
    createInterface({input: holder.stdout}).once('line', line => resolve(line === 'taken'));
    holder.once('exit', code => (code === BUSY ? resolve(false) : reject(new Error(`flock ended with ${code}`))));
    holder.once('error', reject);
  });
  if (!taken) return null;
  // The lock is this process's for its whole life: no event of the holder keeps node running.
  holder.unref();
  holder.stdin.unref();
  holder.stdout.destroy();
  return {release: () => holder.stdin.end()};
}

// A slot's browser in a context of its own, shaped as the few parts of a puppeteer Browser the
// tests use (pages, newPage, target, close), with one page open as in a browser just started;
// null when every slot is taken.
export async function openSharedChromium(listing) {
  for (const slot of await readSlots(listing)) {
    const lock = await lockSlot(slot.folder);
    if (!lock) continue;
    try {
      const browser = await puppeteer.connect({browserWSEndpoint: slot.endpoint, defaultViewport: null});
      // Contexts that a test ended before it could close them would go on running beside this one.
      for (const context of browser.browserContexts()) {
        if (context !== browser.defaultBrowserContext()) await context.close();
      }
      const renderersBefore = await rendererIds(browser);
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      return {
        pages: () => context.pages(),
        newPage: () => context.newPage(),
        target: () => browser.target(),
        // The renderers that were already running for others: none of them runs this context's pages.
        othersRenderers: renderersBefore,
        async close() {
          try {
            await context.close();
            await browser.disconnect();
          } finally {
            lock.release();
          }
        },
      };
    } catch (error) {
      lock.release();
      throw error;
    }
  }
  return null;
}

async function rendererIds(browser) {
  const session = await browser.target().createCDPSession();
  try {
    const {processInfo} = await session.send('SystemInfo.getProcessInfo');
    return new Set(processInfo.filter(process => process.type === 'renderer').map(process => process.id));
  } finally {
    await session.detach();
  }
}
