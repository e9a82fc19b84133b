// Headless Chromium for the browser tests, driven by playwright-core, and the game's page in it.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../../scripts/serve_site.mjs';

// The built site: TINYTILL_SITE, else the web build's.
export const kSite = process.env.TINYTILL_SITE ||
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/game/site');

// The machine's own Chromium: TINYTILL_CHROMIUM, else the first chromium on PATH.
function chromiumPath() {
  if (process.env.TINYTILL_CHROMIUM) return process.env.TINYTILL_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium found: install it (scripts/setup.sh web) or set TINYTILL_CHROMIUM');
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // This machine has no network beyond itself; Chromium's own calls home are switched off.
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--disable-quic', '--no-first-run'],
  });
}

// A landscape tablet: touch, and two device pixels to a page pixel. More options (such as
// serviceWorkers: 'block') go to the browser's context.
export function newTablet(browser, more = {}) {
  return browser.newContext({
    viewport: { width: 1180, height: 820 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: false,
    ...more,
  });
}

// Opens the page and waits for the game's first drawn frame; page errors fail the test.
export async function openGame(page, address, errors) {
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(address);
  await page.waitForFunction(() => window.TinyTill && TinyTill.firstFrameMs() !== null, null,
                             { timeout: 15000 });
}

// Serves the site, opens the game on a new tablet at the given query ('?seed=11') and hands
// { page, context, server, errors } to play; the browser and the server are closed afterwards,
// whatever happens.
export async function playOnTablet(query, play) {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  try {
    const context = await newTablet(browser);
    const page = await context.newPage();
    const errors = [];
    await openGame(page, server.address + query, errors);
    await play({ page, context, server, errors });
  } finally {
    await browser.close();
    await server.close();
  }
}
