// Debian's Chromium, headless, driven by the pinned puppeteer-core (which downloads no browser).
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.VEMBA_CHROMIUM ?? '/usr/bin/chromium';

export async function launchChromium() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // As root, and in containers, Chromium's sandbox cannot be set up.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--no-first-run', '--no-default-browser-check',
           // A busy machine must not slow down the page's display frames or its worker's timers.
           '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
           '--disable-backgrounding-occluded-windows'],
    defaultViewport: null,
  });
}
