// One way to drive a page in each engine the tests use: Chromium and Firefox ESR through
// puppeteer-core, WebKitGTK through WebKitWebDriver. Each driver offers the same few commands:
//   goto(url), reload(), evaluate(fn, ...args), type(characters), escape(), doubleClick(x, y),
//   screenshot() (a PNG of the viewport), close()
import {launchBrowser} from './browsers.mjs';
import {ESCAPE, launchWebKit} from './webkit.mjs';

export const ENGINE_NAMES = ['chromium', 'firefox', 'webkit'];

async function puppeteerDriver(engine, {width, height}) {
  const browser = await launchBrowser(engine);
  try {
    const page = (await browser.pages())[0] ?? await browser.newPage();
    await page.setViewport({width, height});
    return {
      page,
      goto: url => page.goto(url),
      reload: () => page.reload(),
      evaluate: (fn, ...args) => page.evaluate(fn, ...args),
      type: text => page.keyboard.type(text),
      escape: () => page.keyboard.press('Escape'),
      doubleClick: (x, y) => page.mouse.click(x, y, {count: 2}),
      screenshot: async () => Buffer.from(await page.screenshot({type: 'png'})),
      close: () => browser.close(),
    };
  } catch (error) {
    await browser.close();
    throw error;
  }
}

async function webkitDriver({width, height}) {
  const webkit = await launchWebKit({width, height});
  return {...webkit, escape: () => webkit.type(ESCAPE)};
}

export function launchDriver(engine, {width = 1024, height = 768} = {}) {
  return engine === 'webkit' ? webkitDriver({width, height}) : puppeteerDriver(engine, {width, height});
}

// The testing site's lines (shown <l>, ended, fatal <text>), taken one by one from
// vembaTesting.told by asking the page: every driver can. A new page starts a new list.
export class ToldLines {
  #driver;
  #taken = 0;
  constructor(driver) { this.#driver = driver; }

  pageLoaded() { this.#taken = 0; }

  async next(timeoutMs = 180000) {
    const until = performance.now() + timeoutMs;
    while (performance.now() < until) {
      const told = await this.#driver.evaluate(() => (window.vembaTesting ? window.vembaTesting.told : []));
      if (told.length > this.#taken) return told[this.#taken++];
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    throw new Error(`nothing told within ${timeoutMs} ms`);
  }
}
