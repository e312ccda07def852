// The engines that puppeteer-core drives, by name: Chromium over its own protocol, Firefox ESR
// over WebDriver BiDi. (WebKitGTK speaks classic WebDriver only: lib/webkit.mjs.)
import {launchChromium} from './chromium.mjs';
import {launchFirefox} from './firefox.mjs';

export const ENGINES = {chromium: launchChromium, firefox: launchFirefox};

// Firefox takes seconds to start, far more on a busy machine: a test file that calls
// shareFirefox(after) starts it once, and each launch then takes a context of its own in it (its
// own cookies, storage and service workers, as a fresh profile has). It ends after the file's tests.
let sharedFirefox = null;
export function shareFirefox(after) {
  sharedFirefox ??= {browser: null};
  after(async () => {
    const browser = await sharedFirefox.browser;
    sharedFirefox = null;
    await browser?.close();
  });
}

async function contextOfSharedFirefox() {
  sharedFirefox.browser ??= launchFirefox();
  const browser = await sharedFirefox.browser;
  const context = await browser.createBrowserContext();
  await context.newPage();
  // The few parts of a puppeteer Browser the tests use, as in a browser just started.
  return {pages: () => context.pages(), newPage: () => context.newPage(), close: () => context.close()};
}

export function launchBrowser(engine) {
  const launch = ENGINES[engine];
  if (!launch) throw new Error(`no such engine: ${engine} (${Object.keys(ENGINES).join(', ')})`);
  if (engine === 'firefox' && sharedFirefox) return contextOfSharedFirefox();
  return launch();
}
