#!/usr/bin/env node
// Starts the browser program for the real-window tests and speaks for it on its standard
// streams, one line each way per message:
//
//   to the harness, in order:  shown <l>   frame l is painted on the page and the program waits
//                              ended       the program ended (Escape or a double-click)
//                              fatal <text>  the page shows a run-time error report
//   from the harness:          go          go on until the next frame is shown (no answer)
//                              input       the same: the page has handed every input played to
//                                          the program before the word's own message
//                              free        go on, and from now on run freely: the program no
//                                          longer waits at a frame or says which it showed
//                              type <characters> | key <DOM key name> | move <x> <y> |
//                              down <button> | up <button>
//                                          each answered "ok" once sent to the page, in order;
//                                          go, input, free, rows and caption wait until the
//                                          page has handled every one sent before them
//                              rows <first> <count> <path>
//                                          answered "ok" once the rows are written
//                              caption     answered "caption <text>": the caption shown over the area
//                              figures     answered "figures <cpu seconds> <memory KiB>": the
//                                          processor time of the program's worker (the thread it
//                                          runs on, counts and all) and the program's memory (its
//                                          WebAssembly memory when it last showed a frame)
//                              memory      answered "memory <page heap> <worker heap> <WebAssembly>
//                                          <browser>", in KiB: the JavaScript heaps in use of the
//                                          page (less the testing seam's record of inputs) and of
//                                          the program's worker after a full garbage collection,
//                                          the program's WebAssembly memory, and the private dirty
//                                          memory of all the browser's processes (its own, which
//                                          other browsers on the machine sharing pages with it do
//                                          not move, as they move its proportional set size); for
//                                          long runs
//                              quit        closes the browser and the server, and exits
//
// move takes interior pixels from the interior's top-left; buttons are 0 left, 1 middle,
// 2 right. rows writes <count> rows from row <first> of the area's 1018 x 736 pixels as the
// browser shows them, as a binary PPM: all of them, or a narrow band, which is far cheaper.
//
//   launcher.mjs --site <testing site folder> [--count-ns <ns>] [--viewport <width>x<height>]
import {readdir, readFile, writeFile} from 'node:fs/promises';
import {createInterface} from 'node:readline';
import {parseArgs} from 'node:util';

import {CdpKeyboard} from 'puppeteer-core/internal/cdp/Input.js';

import {launchChromium} from './lib/chromium.mjs';
import {decodePng, ppmBytes} from './lib/png.mjs';
import {serveSite} from './lib/site_server.mjs';

const AREA_WIDTH = 1018, AREA_HEIGHT = 736, EDGE = 2;
const BUTTONS = ['left', 'middle', 'right'];

// Chromium takes a press's click count from whoever sends it, so the launcher judges it as a
// desktop would for the browser: a left press within 500 ms and 4 px of the press that began
// the sequence counts one more, up to two; any other press begins a new sequence.
class ClickCounter {
  static MOST_MILLISECONDS = 500;
  static MOST_PIXELS = 4;
  #last = null;
  #pressed = {};

  press(button, x, y) {
    const now = performance.now();
    const last = this.#last;
    const second = last !== null && button === 'left' && last.button === 'left' && last.count === 1 &&
                   now - last.time <= ClickCounter.MOST_MILLISECONDS &&
                   Math.abs(x - last.x) <= ClickCounter.MOST_PIXELS && Math.abs(y - last.y) <= ClickCounter.MOST_PIXELS;
    const count = second ? 2 : 1;
    this.#last = {button, x, y, time: now, count};
    this.#pressed[button] = count;
    return count;
  }

  // A release carries the count of its press.
  release(button) {
    return this.#pressed[button] ?? 1;
  }
}

const {values: options} = parseArgs({
  options: {
    'site': {type: 'string'},
    'count-ns': {type: 'string'},
    'viewport': {type: 'string', default: '1024x768'},
  },
});
if (!options.site) {
  process.stderr.write('usage: launcher.mjs --site <folder> [--count-ns <ns>] [--viewport <width>x<height>]\n');
  process.exit(2);
}
const [viewportWidth, viewportHeight] = options.viewport.split('x').map(Number);

const say = line => process.stdout.write(`${line}\n`);
const server = await serveSite(options.site);
const browser = await launchChromium();
const page = (await browser.pages())[0] ?? await browser.newPage();
await page.setViewport({width: viewportWidth, height: viewportHeight});
page.on('console', message => process.stderr.write(`page: ${message.text()}\n`));
page.on('pageerror', error => process.stderr.write(`page error: ${error.message}\n`));
await page.exposeFunction('vembaTell', line => say(line));
const query = options['count-ns'] ? `?count_ns=${encodeURIComponent(options['count-ns'])}` : '';
await page.goto(`${server.url}index.html${query}`);

// The area's place and scale on the page: the picture's pixels per CSS pixel may be less than
// one on a small viewport.
// Looked up once between two words to the program: the page lays out nothing anew meanwhile.
let knownBox = null;
async function areaBox() {
  knownBox ??= await page.$eval('#Picture1', area => {
    const box = area.getBoundingClientRect();
    return {left: box.left, top: box.top, width: box.width, height: box.height};
  });
  return knownBox;
}

// The time the program's worker has run on a processor, in seconds: the kernel's count, to the
// nanosecond, for each thread of the renderer that runs a dedicated worker. The page's own
// painting, on other threads, is left out, as it is no part of the program's passes.
async function workerRunSeconds(pid) {
  let seconds = 0;
  let threads = [];
  try {
    threads = await readdir(`/proc/${pid}/task`);
  } catch {
    return 0;
  }
  for (const thread of threads) {
    try {
      const name = (await readFile(`/proc/${pid}/task/${thread}/comm`, 'utf8')).trim();
      if (!name.startsWith('DedicatedWorker')) continue;
      const [ranNanoseconds] = (await readFile(`/proc/${pid}/task/${thread}/schedstat`, 'utf8')).split(' ');
      seconds += Number(ranNanoseconds) / 1e9;
    } catch {
      // A thread that has just ended.
    }
  }
  return seconds;
}

// The browser's own end of the driver's connection, for what only the browser as a whole tells.
const browserSession = await browser.target().createCDPSession();

let pointer = {x: 0, y: 0};
// The buttons held, as the DOM's mask: left 1, right 2, middle 4.
let held = 0;
const BUTTON_BITS = {left: 1, right: 2, middle: 4};
const clicks = new ClickCounter();
const sendMouse = (type, extra) =>
  sent.push(client.send('Input.dispatchMouseEvent', {type, x: pointer.x, y: pointer.y, buttons: held, ...extra}));
// A move while buttons are held is a drag with the first of them, as the browser knows it.
const movingButton = () => ['left', 'right', 'middle'].find(name => held & BUTTON_BITS[name]) ?? 'none';

// The page's connection, for the pointer's events, which are sent one after another without
// waiting for each to be taken in: Chromium takes a move in only at the page's next display
// frame, which would make a flood of moves last minutes. The connection keeps their order.
const client = await page.createCDPSession();
let sent = [];
// Keys go on the same connection, after the pointer's events before them and likewise without
// waiting for each: the very events the page's own keyboard sends, from puppeteer's keyboard on
// this connection. Awaited one by one, each key of a flood cost the launcher two round trips.
// A key that fails (a name no keyboard has) fails the next command that waits for them all.
const keyboard = new CdpKeyboard(client);
const keep = sending => {
  sending.catch(() => {});
  sent.push(sending);
};
const pressKey = key => {
  keep(keyboard.down(key));
  keep(keyboard.up(key));
};
const allSent = async () => {
  const sending = sent;
  sent = [];
  await Promise.all(sending);
};

// Input is queued for the program once the page's handlers have run. Pointer moves are handed
// to them at the start of the page's next display frame, before its animation callbacks, and
// every other input as it comes: once an animation callback of the page has run after all the
// input was taken in, all of it has been handled.
const handled = async () => {
  await allSent();
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => resolve())));
};

const commands = {
  async go() {
    await handled();
    knownBox = null;
    await page.evaluate(() => window.vembaTesting.go());
    return null;
  },
  async input() {
    return commands.go();
  },
  async free() {
    await handled();
    knownBox = null;
    await page.evaluate(() => window.vembaTesting.free());
    return null;
  },
  // Characters as the page's keyboard types them: a key each, or the text alone for one that no
  // key of the keyboard types.
  async type(text) {
    for (const character of text) {
      if (keyboard.charIsKey(character)) pressKey(character);
      else keep(client.send('Input.insertText', {text: character}));
    }
    return 'ok';
  },
  async key(name) {
    pressKey(name);
    return 'ok';
  },
  async move(x, y) {
    const box = await areaBox();
    const scale = box.width / AREA_WIDTH;
    // The middle of the interior pixel, so that a scaled-down area maps back onto it.
    pointer = {x: box.left + (Number(x) + EDGE + 0.5) * scale, y: box.top + (Number(y) + EDGE + 0.5) * scale};
    sendMouse('mouseMoved', {button: movingButton()});
    return 'ok';
  },
  async down(button) {
    const name = BUTTONS[Number(button)];
    held |= BUTTON_BITS[name];
    sendMouse('mousePressed', {button: name, clickCount: clicks.press(name, pointer.x, pointer.y)});
    return 'ok';
  },
  async up(button) {
    const name = BUTTONS[Number(button)];
    held &= ~BUTTON_BITS[name];
    sendMouse('mouseReleased', {button: name, clickCount: clicks.release(name)});
    return 'ok';
  },
  // Only the rows a look needs: the browser encodes and the launcher decodes no more pixels.
  async rows(first, count, path) {
    await handled();
    const box = await areaBox();
    const scale = AREA_WIDTH / box.width;
    const png = await page.screenshot({
      type: 'png',
      clip: {x: box.left, y: box.top + Number(first) / scale, width: box.width, height: Number(count) / scale, scale},
      captureBeyondViewport: false,
    });
    const image = decodePng(Buffer.from(png));
    if (image.width !== AREA_WIDTH || image.height !== Number(count)) {
      throw new Error(`the screenshot is ${image.width} x ${image.height}, not ${AREA_WIDTH} x ${count}`);
    }
    await writeFile(path, ppmBytes(image));
    return 'ok';
  },
  async caption() {
    await handled();
    return `caption ${await page.$eval('#caption', caption => caption.textContent)}`;
  },
  async figures() {
    const {processInfo} = await browserSession.send('SystemInfo.getProcessInfo');
    // A shared browser (lib/chromium_slots.mjs) may still run renderers of the tests before.
    const others = browser.othersRenderers ?? new Set();
    let cpu = 0;
    for (const renderer of processInfo.filter(process => process.type === 'renderer' && !others.has(process.id))) {
      cpu += await workerRunSeconds(renderer.id);
    }
    const memory = await page.evaluate(() => window.vembaTesting.programMemory);
    return `figures ${cpu} ${Math.round(memory / 1024)}`;
  },
  async memory() {
    // What a heap holds after a full collection: without one, garbage that the collector has
    // not come to yet looks like growth.
    const heapKib = async session => {
      await session.send('HeapProfiler.collectGarbage');
      return Math.round((await session.send('Runtime.getHeapUsage')).usedSize / 1024);
    };
    // The testing seam keeps every input it forwarded and every line it told, for drivers that can
    // only ask the page (tests/seam/web/testing.js); over a long run that record grows without end.
    // It is the testing site's, not the page's, and nothing this launcher serves reads it: emptied
    // first.
    await page.evaluate(() => {
      window.vembaTesting.forwarded.length = 0;
      window.vembaTesting.told.length = 0;
    });
    let workers = 0;
    for (const worker of page.workers()) workers += await heapKib(worker.client);
    const {processInfo} = await browserSession.send('SystemInfo.getProcessInfo');
    const others = browser.othersRenderers ?? new Set();
    let processes = 0;
    for (const {id} of processInfo.filter(process => !others.has(process.id))) {
      try {
        const rollup = await readFile(`/proc/${id}/smaps_rollup`, 'utf8');
        processes += Number(/^Private_Dirty:\s+(\d+)/m.exec(rollup)[1]);
      } catch {
        // A process that has just ended.
      }
    }
    const webAssembly = await page.evaluate(() => window.vembaTesting.programMemory);
    return `memory ${await heapKib(client)} ${workers} ${Math.round(webAssembly / 1024)} ${processes}`;
  },
  async quit() {
    await browser.close();
    await server.close();
    process.exit(0);
  },
};

// One command at a time, in order: an input's "ok" comes before the next command is read.
const lines = createInterface({input: process.stdin});
let queue = Promise.resolve();
lines.on('line', line => {
  queue = queue.then(async () => {
    const [verb] = line.split(' ', 1);
    const rest = line.slice(verb.length + 1);
    const command = commands[verb];
    if (!command) {
      process.stderr.write(`launcher: unknown command: ${line}\n`);
      return;
    }
    // A path, last, may hold spaces.
    const args = verb === 'type' ? [rest]
               : verb === 'rows' ? (rest.match(/^(\S+) (\S+) (.+)$/) ?? []).slice(1)
               : rest.split(' ').filter(Boolean);
    const answer = await command(...args);
    if (answer) say(answer);
  }).catch(error => {
    process.stderr.write(`launcher: ${line}: ${error.stack ?? error}\n`);
    say(`fatal launcher: ${error.message}`);
  });
});
lines.on('close', () => queue.then(() => commands.quit()));
