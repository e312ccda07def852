// The engines that puppeteer-core drives, by name: Chromium over its own protocol, Firefox ESR
// over WebDriver BiDi. (WebKitGTK speaks classic WebDriver only: lib/webkit.mjs.)
import {launchChromium} from './chromium.mjs';
import {launchFirefox} from './firefox.mjs';

export const ENGINES = {chromium: launchChromium, firefox: launchFirefox};

export function launchBrowser(engine) {
  const launch = ENGINES[engine];
  if (!launch) throw new Error(`no such engine: ${engine} (${Object.keys(ENGINES).join(', ')})`);
  return launch();
}
