// The browser program stepped one pass at a time through the launcher, as the real-window
// harness steps it: the launcher's protocol, and the program's keys, mouse and endings as the
// browser delivers them.
//   node --test launcher_test.mjs   (VEMBA_TESTING_SITE: the testing site folder)
import assert from 'node:assert/strict';
import {cp, mkdtemp, readFile, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {LauncherClient} from './lib/launcher_client.mjs';
import {decodePpm} from './lib/png.mjs';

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

async function screenshot(launcher, folder, name) {
  const path = join(folder, `${name}.ppm`);
  await launcher.input(`screenshot ${path}`);
  return decodePpm(await readFile(path));
}

test('each pass shows the next frame, and the screen shows the frame of the pass that waits', async () => {
  const launcher = await started();
  const folder = await mkdtemp(join(tmpdir(), 'vemba-web-'));
  try {
    const first = await screenshot(launcher, folder, 'frame0');
    assert.equal(first.width, 1018);
    assert.equal(first.height, 736);
    // The sunken edge's outer shadow at the top-left, the picture's black background inside.
    assert.deepEqual([...first.rgb.subarray(0, 3)], [160, 160, 160]);
    assert.deepEqual([...first.rgb.subarray((5 * 1018 + 5) * 3, (5 * 1018 + 5) * 3 + 3)], [0, 0, 0]);

    const shots = {};
    for (let l = 1; l <= 25; ++l) {
      assert.equal(await launcher.go(), `shown ${l % 24}`);
      if (l === 1 || l === 2 || l === 25) shots[l] = await screenshot(launcher, folder, `pass${l}`);
    }
    // A frame's picture is its own whatever the pass: the 25th pass shows what the first did,
    // and the second pass something else.
    assert.ok(shots[1].rgb.equals(shots[25].rgb), 'frame 1 looks the same a cycle later');
    assert.ok(!shots[1].rgb.equals(shots[2].rgb), 'frames 1 and 2 differ');
    assert.ok(!shots[1].rgb.equals(first.rgb), 'frames 0 and 1 differ');
  } finally {
    await launcher.quit();
    await rm(folder, {recursive: true, force: true});
  }
});

// Each row: what the harness does while the program waits, then the frames of the next passes.
const KEY_CASES = [
  {name: 'minus runs backward, two frames in its first pass', input: ['type -'], frames: [-2, -3, -4]},
  {name: 'plus runs forward, two frames in its first pass', input: ['type +'], frames: [2, 3, 4]},
  {name: 'space stops a run on the frame shown', input: ['type +'], then: ['type  '], frames: [2, 2, 2]},
  {name: 'slash steps back a stopped cycle', input: ['type .'], then: ['type /'], frames: [1, 0, 0]},
  {name: 'of two keys before one pass only the last acts', input: ['type -.'], frames: [1, 1, 1]},
  {name: 'letters, digits, Enter, Backspace, Tab, arrows and F5 change nothing',
   input: ['type a1=', 'key Enter', 'key Backspace', 'key Tab', 'key ArrowLeft', 'key F5'], frames: [1, 2, 3]},
];

for (const row of KEY_CASES) {
  test(`keys: ${row.name}`, async () => {
    const launcher = await started();
    try {
      const start = await pastStartUp(launcher);
      for (const line of row.input) await launcher.input(line);
      const seen = [];
      for (let pass = 0; pass < row.frames.length; ++pass) {
        seen.push(Number((await launcher.go()).split(' ')[1]));
        if (pass === 0 && row.then) for (const line of row.then) await launcher.input(line);
      }
      assert.deepEqual(seen, row.frames.map(step => (start + step + 48) % 24));
    } finally {
      await launcher.quit();
    }
  });
}

test('mouse: a click turns manual mode on, moves down step forward and up step back, a second click resumes', async () => {
  const launcher = await started();
  try {
    const start = await pastStartUp(launcher);
    const frames = [];
    const pass = async () => frames.push(Number((await launcher.go()).split(' ')[1]));
    await launcher.input('move 500 300');
    await launcher.input('down 0');
    await launcher.input('up 0');
    await pass();                          // manual mode on; the initial run goes on
    await launcher.input('move 500 400');  // down: one frame forward, and stopped
    await pass();
    await pass();
    await launcher.input('move 500 200');  // up: one frame back
    await pass();
    await launcher.input('down 2');        // the right button clicks too: manual mode off
    await launcher.input('up 2');
    await pass();
    await pass();
    assert.deepEqual(frames, [1, 2, 2, 1, 2, 3].map(step => (start + step) % 24));
  } finally {
    await launcher.quit();
  }
});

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

// Each row: input while the program waits at a frame, and the passes to let run before it.
const ENDINGS = [
  {name: 'Escape during the start-up', passes: 0, input: ['key Escape']},
  {name: 'Escape while running', passes: 2, input: ['key Escape']},
  {name: 'Escape in manual mode with a request pending', passes: 1,
   input: ['move 300 300', 'down 0', 'up 0', 'type +', 'key Escape']},
  {name: 'a double-click', passes: 1, input: ['move 300 300', 'down 0', 'up 0', 'down 0', 'up 0']},
  {name: 'a double-click during the start-up', passes: 0, input: ['move 300 300', 'down 0', 'up 0', 'down 0']},
];

for (const row of ENDINGS) {
  test(`ends: ${row.name}`, async () => {
    const launcher = await started();
    try {
      for (let pass = 0; pass < row.passes; ++pass) assert.match(await launcher.go(), /^shown \d+$/);
      for (const line of row.input) await launcher.input(line);
      assert.equal(await launcher.go(), 'ended');
    } finally {
      await launcher.quit();
    }
  });
}

test('two slow clicks are two clicks, not a double-click', async () => {
  const launcher = await started();
  try {
    const start = await pastStartUp(launcher);
    await launcher.input('move 300 300');
    await launcher.input('down 0');
    await launcher.input('up 0');
    await new Promise(resolve => setTimeout(resolve, 700));
    await launcher.input('down 0');
    await launcher.input('up 0');
    // Manual mode on and off again: the initial run goes on.
    assert.equal(await launcher.go(), `shown ${(start + 1) % 24}`);
  } finally {
    await launcher.quit();
  }
});

test('a program that cannot be loaded is a fatal run-time error shown in the page', async () => {
  const broken = await mkdtemp(join(tmpdir(), 'vemba-web-broken-'));
  await cp(SITE, broken, {recursive: true});
  await rm(join(broken, 'vemba-kidney.wasm'));
  const launcher = new LauncherClient(['--site', broken, '--count-ns', COUNT_NS]);
  try {
    assert.match(await launcher.next(), /^fatal Run-time error: .+/);
  } finally {
    await launcher.quit();
    await rm(broken, {recursive: true, force: true});
  }
});
