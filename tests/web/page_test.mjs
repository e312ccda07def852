// What only the browser page does: it keeps painting and answering while the program counts,
// shows the picture of the pass that is pausing, works offline once loaded, maps the pointer back
// onto a scaled-down area, leaves the browser its own keys, gives a finger buttons, and offers to
// start again once the program has ended. (A new build put up under the open page: in each
// engine, engines_test.mjs.)
//   node --test page_test.mjs   (VEMBA_SITE: the shipped site, VEMBA_TESTING_SITE: the testing site)
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {heldPicture, openSite, shownInterior} from './lib/testing_page.mjs';

const SITE = process.env.VEMBA_SITE;
const TESTING_SITE = process.env.VEMBA_TESTING_SITE;

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

test('the page keeps painting and answering while a pause counts', async () => {
  // The program's own pace: a pause at the start pace counts 1,000,001 counts of 2 us.
  const site = await openSite(TESTING_SITE, {countNanoseconds: 2000});
  try {
    assert.equal(await site.told.next(), 'shown 0');
    await site.page.evaluate(() => window.vembaTesting.go());
    assert.equal(await site.told.next(), 'shown 1');
    // The first pass's pause, two seconds long, begins as the program goes on.
    await site.page.evaluate(() => window.vembaTesting.go());
    const before = await site.page.evaluate(() => window.vembaTesting.displayFrames);
    const asked = performance.now();
    await sleep(1000);
    const after = await site.page.evaluate(() => window.vembaTesting.displayFrames);
    const answered = performance.now() - asked - 1000;
    assert.deepEqual(site.told.waiting, [], 'the pause is still counting');
    // At 60 frames a second, 60; a loaded machine may drop some, a page held by the count none.
    assert.ok(after - before >= 15, `${after - before} display frames in a second of pausing`);
    assert.ok(answered < 500, `the page took ${answered} ms to answer`);
    // Two seconds of counting, which a machine busy with other work stretches.
    assert.equal(await site.told.next(60000), 'shown 2');
  } finally {
    await site.close();
  }
});

test('the picture on screen is the one of the pass that pauses, exactly as decoded', async () => {
  const site = await openSite(TESTING_SITE, {countNanoseconds: 10});
  // The picture held for the frame before, as fetched from the page on its own pass.
  let heldBefore = null;
  try {
    for (let l = 0; l <= 3; ++l) {
      assert.equal(await site.told.next(), `shown ${l}`);
      if (l === 0) {
        // Decoded by the browser, outside the program's memory, which never grows to hold them.
        const memory = await site.page.evaluate(() => window.vembaTesting.programMemory);
        assert.ok(memory <= 16 * 1024 * 1024, `the program's memory holds ${memory} bytes`);
      }
      const shown = await shownInterior(site.page);
      const held = await heldPicture(site.page, l);
      assert.ok(shown.equals(held), `frame ${l} on screen`);
      if (l > 0) assert.ok(!shown.equals(heldBefore), `not frame ${l - 1}`);
      heldBefore = held;
      await site.page.evaluate(() => window.vembaTesting.go());
    }
  } finally {
    await site.close();
  }
});

test('a scaled-down area maps the pointer back onto the picture, also beyond its edges', async () => {
  const site = await openSite(TESTING_SITE, {countNanoseconds: 10, viewport: {width: 640, height: 480}});
  try {
    assert.equal(await site.told.next(), 'shown 0');
    const box = await site.page.$eval('#Picture1', area => area.getBoundingClientRect().toJSON());
    assert.ok(box.width <= 640 && box.top + box.height <= 480, `the area fits: ${JSON.stringify(box)}`);
    const scale = box.width / 1018;
    assert.ok(Math.abs(box.height / 736 - scale) < 0.01, 'scaled alike both ways');
    // The client point over the middle of an interior pixel.
    const at = (c, r) => [box.left + (c + 2.5) * scale, box.top + (r + 2.5) * scale];

    const cases = [[0, 0], [507, 367], [1013, 733]];
    for (const [c, r] of cases) {
      await site.page.mouse.move(...at(c, r));
      const last = await site.page.evaluate(() => window.vembaTesting.forwarded.at(-1));
      assert.deepEqual(last.slice(0, 3), [2, c, r], `move to interior pixel (${c}, ${r})`);
    }
    // Held from a press until its release: a drag out of the page still reports.
    await site.page.mouse.down();
    await site.page.mouse.move(...at(-30, -40));
    await site.page.mouse.up();
    const forwarded = await site.page.evaluate(() => window.vembaTesting.forwarded.slice(-3));
    assert.deepEqual(forwarded.map(event => event[0]), [3, 2, 4], 'press, move, release');
    assert.ok(forwarded[1][1] < 0 && forwarded[1][2] < 0, `left of and above the area: ${forwarded[1]}`);
  } finally {
    await site.close();
  }
});

test('once loaded, the page opens and runs again with the server gone', async () => {
  const site = await openSite(SITE);
  try {
    const { page } = site;
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 60000});
    await site.server.close();
    await page.reload();
    // A frame of the cycle on the screen, not the control background: the program ran.
    // The area is shown first, then its first picture: looked at until that is on the screen.
    await page.waitForFunction(() => !document.getElementById('frame').classList.contains('hidden'), {timeout: 60000});
    const middle = (367 * 1014 + 507) * 3;
    let colour;
    for (let tries = 0; tries < 120; ++tries) {
      const interior = await shownInterior(page);
      colour = [...interior.subarray(middle, middle + 3)];
      if (colour.join() !== '240,240,240') break;
      await sleep(500);
    }
    assert.notDeepEqual(colour, [240, 240, 240], 'a picture in the middle of the area');
    assert.equal(await page.$eval('#report', report => report.hidden), true, site.log());
  } finally {
    await site.browser.close();
  }
});

test('once the program has ended, the page says so and starts it again on request', async () => {
  const site = await openSite(TESTING_SITE, {countNanoseconds: 10});
  try {
    assert.equal(await site.told.next(), 'shown 0');
    await site.page.keyboard.press('Escape');
    await site.page.evaluate(() => window.vembaTesting.go());
    assert.equal(await site.told.next(), 'ended');
    assert.match(await site.page.$eval('#notice', notice => (notice.hidden ? '' : notice.textContent)), /has ended/);
    await site.page.click('#start-again');
    assert.equal(await site.told.next(), 'shown 0');
    assert.equal(await site.page.evaluate(() => document.activeElement.id), 'Picture1');
  } finally {
    await site.close();
  }
});

test('the page takes only the keys the illustration uses, and Tab moves the focus on', async () => {
  const site = await openSite(TESTING_SITE, {countNanoseconds: 10});
  try {
    const {page} = site;
    assert.equal(await site.told.next(), 'shown 0');
    // Controls before and after the area, as a page that embeds it may have, for Tab and Shift+Tab
    // to move the focus on to. Without them, in a page that has the browser's focus, Shift+Tab
    // comes back round to the area, the page's only control, as a trapped focus would stay there.
    await page.evaluate(() => {
      for (const [id, place] of [['before-area', 'prepend'], ['after-area', 'append']]) {
        const control = document.createElement('button');
        control.id = id;
        control.textContent = id;
        document.body[place](control);
      }
    });
    // Listening after the page's own handlers, on the same target: what they left of each key.
    await page.evaluate(() => {
      window.vembaKeys = [];
      for (const type of ['keydown', 'keypress']) {
        window.addEventListener(type, event => window.vembaKeys.push(event.defaultPrevented));
      }
    });
    const cases = [
      // [keys held together, its default taken by the page]
      [['Space'], true], [['Slash'], true], [['Backspace'], true], [['Equal', 'Shift'], true], [['Period'], true],
      [['Tab'], false], [['Tab', 'Shift'], false], [['F5'], false], [['F11'], false], [['KeyR', 'Control'], false],
      [['Slash', 'Control'], false], [['KeyA'], false], [['ArrowDown'], false],
    ];
    for (const [keys, taken] of cases) {
      await page.evaluate(() => {
        window.vembaKeys = [];
        document.getElementById('Picture1').focus();
      });
      const [key, ...modifiers] = keys;
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
      const prevented = await page.evaluate(() => window.vembaKeys.some(Boolean));
      assert.equal(prevented, taken, `${keys.join('+')}: default ${taken ? 'taken' : 'left to the browser'}`);
      if (key === 'Tab') {
        const next = modifiers.includes('Shift') ? 'before-area' : 'after-area';
        const moved = await page.waitForFunction(next => document.activeElement?.id === next, {timeout: 10000, polling: 50}, next)
          .then(() => true, () => false);
        assert.ok(moved, `${keys.join('+')} moves the focus on to ${next}, not ${await page.evaluate(() => document.activeElement?.id)}`);
      }
    }
  } finally {
    await site.close();
  }
});

test('on a phone, the bar of buttons acts as the keys, a drag is no click, and every word fits', async () => {
  const site = await openSite(TESTING_SITE, {
    countNanoseconds: 10, viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  });
  const {page} = site;
  const go = () => page.evaluate(() => window.vembaTesting.go());
  const manualMode = () => page.$eval('#manual-mode', status => status.textContent);
  try {
    assert.equal(await site.told.next(), 'shown 0');
    const boxes = await page.$$eval('#commands button', buttons => buttons.map(button => button.getBoundingClientRect().toJSON()));
    assert.equal(boxes.length, 5, 'run backward, step back, step forward, run forward, quit');
    for (const box of boxes) {
      assert.ok(box.width >= 44 && box.height >= 44 && box.right <= 390, `a button for a finger: ${JSON.stringify(box)}`);
    }
    const caption = await page.$eval('#caption', caption => ({
      right: caption.getBoundingClientRect().right, whole: caption.scrollWidth <= caption.clientWidth && caption.scrollHeight <= caption.clientHeight,
    }));
    assert.ok(caption.right <= 390 && caption.whole, `the caption wraps and is whole: ${JSON.stringify(caption)}`);
    await go();
    assert.equal(await site.told.next(), 'shown 1');

    // Each button, then the pass that acts on it, as for its key.
    const steps = [[43, 'shown 3'], [32, 'shown 3'], [47, 'shown 2'], [45, 'shown 0']];
    for (const [character, next] of steps) {
      await page.tap(`#commands button[data-character="${character}"]`);
      await go();
      assert.equal(await site.told.next(), next, `after the button of character ${character}`);
    }

    // A finger dragged over the area: the pace follows it, but manual mode stays off.
    const box = await page.$eval('#Picture1', area => area.getBoundingClientRect().toJSON());
    const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
    await page.touchscreen.touchStart(x, y);
    await page.touchscreen.touchMove(x, y + 40);
    await page.touchscreen.touchEnd();
    await go();
    await site.told.next();
    assert.equal(await manualMode(), 'By hand: off', 'a drag is not a click');
    // A tap is one, as on the desktop.
    await page.touchscreen.tap(x, y);
    await go();
    await site.told.next();
    assert.equal(await manualMode(), 'By hand: on', 'a tap switches manual mode');

    await page.tap('#commands button[data-character="27"]');
    await go();
    assert.equal(await site.told.next(), 'ended');
    const startAgain = await page.$eval('#start-again', button => button.getBoundingClientRect().toJSON());
    assert.ok(startAgain.height >= 44, `"Start again" is ${startAgain.height} px high`);
  } finally {
    await site.close();
  }
});
