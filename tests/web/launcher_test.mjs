// The browser program through the launcher, as the real-window harness meets it: what only a
// page does. (The keys, the mouse, manual mode, slow clicks, floods, storms and every ending are
// the real-window tests of every platform, tests/window and tests/abuse, run in the browser too.)
//   node --test launcher_test.mjs   (VEMBA_TESTING_SITE: the testing site folder)
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {LauncherClient} from './lib/launcher_client.mjs';
import {siteFile} from './lib/site_files.mjs';

const SITE = process.env.VEMBA_TESTING_SITE;
// Short counts: a pass at the start pace takes 20 ms instead of 2 s.
const COUNT_NS = '10';

async function started(extra = []) {
  const launcher = new LauncherClient(['--site', SITE, '--count-ns', COUNT_NS, ...extra]);
  assert.equal(await launcher.next(), 'shown 0', launcher.stderr);
  return launcher;
}

// Runs passes until the program shows a frame past the start-up, and returns its index.
async function pastStartUp(launcher) {
  return Number((await launcher.go()).split(' ')[1]);
}

test('a drag begun in the area and ending outside it clicks nothing', async () => {
  const launcher = await started();
  try {
    const start = await pastStartUp(launcher);
    await launcher.input('move 500 300');
    await launcher.input('down 0');
    await launcher.input('move -40 -60');
    await launcher.input('up 0');
    // No click: manual mode stays off, so the moves only set the pace and the run goes on.
    await launcher.input('move 10 10');
    const frames = [];
    for (let i = 0; i < 3; ++i) frames.push(Number((await launcher.go()).split(' ')[1]));
    assert.deepEqual(frames, [1, 2, 3].map(step => (start + step) % 24));
  } finally {
    await launcher.quit();
  }
});

test('a program that cannot be loaded is a fatal run-time error shown in the page', async () => {
  const broken = await mkdtemp(join(tmpdir(), 'vemba-web-broken-'));
  await cp(SITE, broken, {recursive: true});
  await rm(await siteFile(broken, 'vemba-kidney.wasm'));
  const launcher = new LauncherClient(['--site', broken, '--count-ns', COUNT_NS]);
  try {
    assert.match(await launcher.next(), /^fatal Run-time error: .+/);
  } finally {
    await launcher.quit();
    await rm(broken, {recursive: true, force: true});
  }
});

test('a picture the browser cannot decode is a fatal run-time error that names it', async () => {
  const broken = await mkdtemp(join(tmpdir(), 'vemba-web-undecodable-'));
  await cp(SITE, broken, {recursive: true});
  // The browser's decoder, in the program's worker, fails on the fifth picture it is given.
  const program = await siteFile(broken, 'vemba-kidney.js');
  await writeFile(program, `{
    const make = self.createImageBitmap;
    let files = 0;
    self.createImageBitmap = (source, ...rest) => (source instanceof Blob && ++files === 5
      ? Promise.reject(new DOMException('The source image could not be decoded.', 'InvalidStateError'))
      : make(source, ...rest));
  }
  ${await readFile(program, 'utf8')}`);
  const launcher = new LauncherClient(['--site', broken, '--count-ns', COUNT_NS]);
  try {
    assert.match(await launcher.next(),
                 /^fatal Run-time error: .*Image5: the embedded picture cannot be decoded: The source image could not be decoded\./);
  } finally {
    await launcher.quit();
    await rm(broken, {recursive: true, force: true});
  }
});
