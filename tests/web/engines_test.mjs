// The site in each engine a visitor may have: Chromium, Firefox ESR and WebKitGTK (Safari's
// engine). The program is stepped one pass at a time through the testing site's seam, so each
// key's effect is seen on the very next pass. A new build put up under the open page is what
// its next load uses, all of it. Then reloads again and again, which must always start.
//   node --test engines_test.mjs   (VEMBA_SITE: the shipped site, VEMBA_TESTING_SITE: the testing site)
import assert from 'node:assert/strict';
import {after, test} from 'node:test';

import {shareFirefox} from './lib/browsers.mjs';
import {ENGINE_NAMES, launchDriver, ToldLines} from './lib/drivers.mjs';
import {decodePng} from './lib/png.mjs';
import {reloadAgainAndAgain} from './lib/reloads.mjs';
import {newBuildsUnderOpenPage} from './lib/site_builds.mjs';
import {serveSite} from './lib/site_server.mjs';

const SITE = process.env.VEMBA_SITE;
const TESTING_SITE = process.env.VEMBA_TESTING_SITE;

shareFirefox(after);

const areaMiddle = driver => driver.evaluate(() => {
  const box = document.getElementById('Picture1').getBoundingClientRect();
  return [box.left + box.width / 2, box.top + box.height / 2];
});

// The colour at a point of the viewport, as the engine shows it.
async function shownColour(driver, [x, y]) {
  const {width, rgb} = decodePng(await driver.screenshot());
  const at = (Math.round(y) * width + Math.round(x)) * 3;
  return [...rgb.subarray(at, at + 3)];
}

for (const engine of ENGINE_NAMES) {
  test(`${engine}: the cycle runs and every key and the double-click act as on the desktop`, async () => {
    const server = await serveSite(TESTING_SITE);
    const driver = await launchDriver(engine);
    const told = new ToldLines(driver);
    const go = () => driver.evaluate(() => window.vembaTesting.go());
    try {
      await driver.goto(`${server.url}index.html?count_ns=10`);
      assert.equal(await told.next(), 'shown 0');
      const middle = await areaMiddle(driver);
      assert.notDeepEqual(await shownColour(driver, middle), [240, 240, 240], 'a picture, not the empty area');
      await go();
      assert.equal(await told.next(), 'shown 1', 'the initial run moves one frame a pass');

      // Each key, then the pass that acts on it.
      const steps = [['+', 'shown 3'], [' ', 'shown 3'], ['.', 'shown 4'], ['/', 'shown 3']];
      for (const [key, next] of steps) {
        await driver.type(key);
        await go();
        assert.equal(await told.next(), next, `after '${key}'`);
      }
      await driver.escape();
      await go();
      assert.equal(await told.next(), 'ended', 'Escape');

      await driver.reload();
      told.pageLoaded();
      assert.equal(await told.next(), 'shown 0');
      await driver.doubleClick(...middle);
      await go();
      assert.equal(await told.next(), 'ended', 'the double-click');
    } finally {
      await driver.close();
      await server.close();
    }
  });
}

// A host puts up a new build while a visitor has the page open (every file of it marked with
// its build, and the site served as a plain host serves it: each file's time, no cache
// lifetime); the visitor reloads once, and the page must be the new build, every file of it.
// With the service worker, the new build also runs with the server gone once its worker keeps it.
for (const engine of ENGINE_NAMES) {
  test(`${engine}: the first reload after a new build is put up loads that build whole`, async () => {
    for (const serviceWorker of [true, false]) {
      const rounds = await newBuildsUnderOpenPage(SITE, {engine, serviceWorker, offline: serviceWorker});
      for (const round of rounds) {
        const when = `${serviceWorker ? 'with' : 'without'} the service worker, ${round.offline ? 'offline' : 'the first reload'}`;
        assert.deepEqual(round.stale, [], `${when}: files not of ${round.tag}`);
      }
    }
  });
}

for (const [engine, reloads] of [['chromium', 20], ['firefox', 10]]) {
  test(`${engine}: ${reloads} reloads, each shows the first picture`, async () => {
    const counts = await reloadAgainAndAgain(SITE, {engine, reloads});
    assert.deepEqual(counts.loads, Array(reloads).fill('shown'));
  });
}
