// Loads a site in an engine and reloads it again and again, telling how each load ended: with
// the first picture of the cycle on the page, with the fatal report, or with neither within
// the time a load may take at most (a hang).
import {launchBrowser} from './browsers.mjs';
import {serveSite} from './site_server.mjs';

const outcome = () => {
  if (!document.getElementById('report').hidden) return 'fatal';
  if (!document.getElementById('frame').classList.contains('hidden')) return 'shown';
  return null;
};

// Resolves to {shown, fatal, hung, loads}: counts of the loads after the first visit, which
// reloads are, and the outcome of each in order. onLoad(index, outcome, ms) hears of each.
export async function reloadAgainAndAgain(folder, {engine = 'chromium', reloads = 20, serviceWorker = true,
                                                   mostMs = Number(process.env.VEMBA_MOST_MS ?? 15000), onLoad = () => {}} = {}) {
  const server = await serveSite(folder, {serviceWorker});
  const browser = await launchBrowser(engine);
  const counts = {shown: 0, fatal: 0, hung: 0, loads: []};
  try {
    const page = (await browser.pages())[0] ?? await browser.newPage();
    await page.setViewport({width: 1024, height: 768});
    const load = async reload => {
      const started = performance.now();
      if (reload) await page.reload({waitUntil: 'load'});
      else await page.goto(`${server.url}index.html`, {waitUntil: 'load'});
      let result;
      try {
        result = await (await page.waitForFunction(outcome, {timeout: mostMs, polling: 50})).jsonValue();
      } catch (error) {
        if (error.name !== 'TimeoutError') throw error;
        result = 'hung';
      }
      return [result, performance.now() - started];
    };
    await load(false);
    if (serviceWorker) {
      // Reloads under the service worker's control, as a visitor's second visit is.
      await page.waitForFunction(() => navigator.serviceWorker?.controller != null, {timeout: 60000, polling: 100});
    }
    for (let index = 0; index < reloads; ++index) {
      const [result, ms] = await load(true);
      counts[result] += 1;
      counts.loads.push(result);
      onLoad(index, result, ms);
    }
  } finally {
    await browser.close();
    await server.close();
  }
  return counts;
}
