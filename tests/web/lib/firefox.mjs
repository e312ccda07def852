// Debian's Firefox ESR, headless, driven by the pinned puppeteer-core over WebDriver BiDi.
import puppeteer from 'puppeteer-core';

export const FIREFOX = process.env.VEMBA_FIREFOX ?? '/usr/bin/firefox-esr';

export async function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: true,
    defaultViewport: null,
    extraPrefsFirefox: {
      // A busy machine must not slow down a page's display frames or its worker's timers.
      'dom.min_background_timeout_value': 0,
      'dom.timeout.enable_budget_timer_throttling': false,
    },
  });
}
