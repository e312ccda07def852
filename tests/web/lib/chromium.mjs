// Debian's Chromium, headless, driven by the pinned puppeteer-core (which downloads no browser).
import puppeteer from 'puppeteer-core';

import {openSharedChromium, SLOTS_LISTING} from './chromium_slots.mjs';

export const CHROMIUM = process.env.VEMBA_CHROMIUM ?? '/usr/bin/chromium';

// As root, and in containers, Chromium's sandbox cannot be set up.
export const CHROMIUM_ARGS = [
  '--no-sandbox', '--disable-dev-shm-usage', '--no-first-run', '--no-default-browser-check',
  // A busy machine must not slow down the page's display frames or its worker's timers.
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows'];

// A browser of the test run's own (lib/chromium_slots.mjs) when the run shares some and one is
// free, else one started for the caller alone.
export async function launchChromium() {
  if (SLOTS_LISTING) {
    const shared = await openSharedChromium(SLOTS_LISTING);
    if (shared) return shared;
  }
  return puppeteer.launch({executablePath: CHROMIUM, headless: true, args: CHROMIUM_ARGS, defaultViewport: null});
}
