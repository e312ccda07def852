// What only the browser page does: it keeps painting and answering while the program counts,
// shows the picture of the pass that is pausing, works offline once loaded, maps the pointer
// back onto a scaled-down area, and offers to start again once the program has ended.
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
    assert.equal(await site.told.next(10000), 'shown 2');
  } finally {
    await site.close();
  }
});

test('the picture on screen is the one of the pass that pauses, exactly as decoded', async () => {
  const site = await openSite(TESTING_SITE, {countNanoseconds: 10});
  try {
    for (let l = 0; l <= 3; ++l) {
      assert.equal(await site.told.next(), `shown ${l}`);
      const shown = await shownInterior(site.page);
      assert.ok(shown.equals(await heldPicture(site.page, l)), `frame ${l} on screen`);
      if (l > 0) assert.ok(!shown.equals(await heldPicture(site.page, l - 1)), `not frame ${l - 1}`);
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
    await page.waitForFunction(() => !document.getElementById('frame').classList.contains('hidden'), {timeout: 60000});
    const interior = await shownInterior(page);
    const middle = (367 * 1014 + 507) * 3;
    assert.notDeepEqual([...interior.subarray(middle, middle + 3)], [240, 240, 240], 'a picture in the middle of the area');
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
