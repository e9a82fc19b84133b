// The game's page in each of three browser engines behind one small interface, so that one test
// body plays in all of them: Chromium (playwright-core, DevTools), WebKit (Debian's
// WebKitWebDriver with MiniBrowser on a virtual display, plain W3C WebDriver over HTTP) and
// Firefox ESR (puppeteer-core over WebDriver BiDi). Every engine is the machine's own; nothing
// is downloaded.
//
//   const tab = await openTab('webkit', { width: 1180, height: 820, scale: 2 });
//   await tab.goto(address); await tab.tap(x, y); await tab.evaluate(() => document.title);
//   await tab.screenshot(file); await tab.reload(); await tab.close();
//
// A tab also answers page.evaluate and page.waitForTimeout as playwright's page does, and taps
// and drags as a Finger does, so Screen and level_hands take it as page and finger both.
// Points are CSS pixels from the top left of the page.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';

import { launchBrowser } from './browser.mjs';
import { Finger } from './finger.mjs';

export const kEngines = ['chromium', 'webkit', 'firefox'];

// TINYTILL_ENGINES=webkit,firefox picks some of them.
export function enginesToTest() {
  const asked = process.env.TINYTILL_ENGINES;
  return asked ? asked.split(',').filter((name) => kEngines.includes(name)) : kEngines;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A function and its one argument as a script for WebDriver: the function's source is sent and
// called in the page with the argument passed as JSON. Promises are awaited.
function scriptCalling(fn) {
  return `const done = arguments[arguments.length - 1];
          Promise.resolve().then(() => (${fn})(arguments[0]))
            .then((value) => done({ value: value === undefined ? null : value }),
                  (error) => done({ error: String(error && error.stack || error) }));`;
}

// What every engine's tab does alike on top of its own few calls.
class Tab {
  async waitForTimeout(ms) { await sleep(ms); }

  // Until fn(arg) is true in the page, looked at every 0.1 s.
  async waitForFunction(fn, arg = null, { timeout = 10000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      let value = false;
      try {
        value = await this.evaluate(fn, arg);
      } catch (error) {
        // A page between two documents (a reload) cannot run scripts yet.
        if (!/navigat|context|destroyed|document/i.test(String(error))) throw error;
      }
      if (value) return value;
      if (Date.now() > until) throw new Error(`${this.engine}: waited ${timeout} ms for ${fn}`);
      await sleep(100);
    }
  }

  // Opens the page and waits for the game's first frame drawn with all its pictures.
  async openGame(address) {
    await this.goto(address);
    await this.waitForFirstFrame();
  }

  async waitForFirstFrame() {
    await this.waitForFunction(() => window.TinyTill && TinyTill.firstFrameMs() !== null, null,
                               { timeout: 30000 });
  }

  // The page's own errors since it was loaded (uncaught errors and rejections).
  errors() { return this.evaluate(() => TinyTill.errors()); }

  async tap(x, y) {
    await this.press(x, y);
    await sleep(60);
    await this.lift(x, y);
  }

  // Presses at from, slides to to in steps a frame or so apart, lifts there.
  async drag(from, to, steps = 14) {
    await this.press(from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
      await sleep(16);
      const k = i / steps;
      await this.slide(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
    }
    await sleep(30);
    await this.lift(to.x, to.y);
  }
}

// Chromium: touches through DevTools' Input domain, as the Chromium-only tests send them.
class ChromiumTab extends Tab {
  static async open({ width, height, scale }) {
    const browser = await launchBrowser();
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale,
                                               hasTouch: true, isMobile: false });
    const page = await context.newPage();
    return new ChromiumTab(browser, context, page, await Finger.on(page));
  }

  constructor(browser, context, page, finger) {
    super();
    Object.assign(this, { engine: 'chromium', browser, context, page, finger });
  }

  goto(address) { return this.page.goto(address); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg = null) { return this.page.evaluate(fn, arg); }
  press(x, y) { return this.finger.touch('touchStart', x, y); }
  slide(x, y) { return this.finger.touch('touchMove', x, y); }
  lift(x, y) { return this.finger.touch('touchEnd', x, y); }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  close() { return this.browser.close(); }
}

// Firefox: puppeteer's touchscreen sends WebDriver BiDi pointer actions of type "touch".
class FirefoxTab extends Tab {
  static async open({ width, height, scale }) {
    process.env.PUPPETEER_SKIP_DOWNLOAD = '1';
    const { default: puppeteer } = await import('puppeteer-core');
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.TINYTILL_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      // Firefox's own calls home are switched off: this machine has no network beyond itself.
      extraPrefsFirefox: { 'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false,
                           'datareporting.policy.dataSubmissionEnabled': false },
    });
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true });
    return new FirefoxTab(browser, page);
  }

  constructor(browser, page) {
    super();
    Object.assign(this, { engine: 'firefox', browser, page, touch: null });
  }

  goto(address) { return this.page.goto(address); }
  reload() { return this.page.reload(); }
  evaluate(fn, arg = null) { return this.page.evaluate(fn, arg); }
  async press(x, y) { this.touch = await this.page.touchscreen.touchStart(x, y); }
  slide(x, y) { return this.touch.move(x, y); }
  async lift() {
    const touch = this.touch;
    this.touch = null;
    await touch.end();
  }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  close() { return this.browser.close(); }
}

// A free TCP port on this machine.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// A virtual X display (Xvfb) for WebKit's MiniBrowser; resolves to { display, stop }.
function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '2560x1800x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    xvfb.stdout.once('data', (data) => resolve({ display: ':' + String(data).trim(),
                                                 stop: () => xvfb.kill() }));
  });
}

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKit: WebKitWebDriver and MiniBrowser, spoken to in plain W3C WebDriver. WebKitGTK turns
// pointer actions of type "touch" into mouse events (pointerType "mouse"): the page takes them
// as it takes a mouse. The device pixels come from GTK's own scale (GDK_SCALE).
class WebKitTab extends Tab {
  static async open({ width, height, scale }) {
    const screen = await startDisplay();
    const port = await freePort();
    // On a display without a GPU, compositing through software GL is slower and adds nothing
    // the tests look at.
    const env = { ...process.env, DISPLAY: screen.display, GDK_SCALE: String(scale),
                  GDK_BACKEND: 'x11', WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
                         { env, stdio: 'ignore' });
    const tab = new WebKitTab(`http://127.0.0.1:${port}`, driver, screen);
    try {
      for (let tries = 0; ; ++tries) {
        try {
          await fetch(tab.base + '/status');
          break;
        } catch (error) {
          if (tries > 100) throw error;
          await sleep(50);
        }
      }
      const session = await tab.send('POST', '/session', { capabilities: { alwaysMatch: {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: process.env.TINYTILL_MINIBROWSER || kMiniBrowser,
                                      args: ['--automation'] },
      } } });
      tab.session = `/session/${session.sessionId}`;
      await tab.send('POST', tab.session + '/timeouts', { script: 60000 });
      // The window's own bar takes part of the window: the page gets the size asked for.
      await tab.send('POST', tab.session + '/window/rect', { width, height });
      const [innerW, innerH] = await tab.evaluate(() => [innerWidth, innerHeight]);
      await tab.send('POST', tab.session + '/window/rect',
                     { width: 2 * width - innerW, height: 2 * height - innerH });
      return tab;
    } catch (error) {
      await tab.close();
      throw error;
    }
  }

  constructor(base, driver, screen) {
    super();
    Object.assign(this, { engine: 'webkit', base, driver, screen, session: null });
  }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok)
      throw new Error(`webkit: ${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }

  goto(url) { return this.send('POST', this.session + '/url', { url }); }
  reload() { return this.send('POST', this.session + '/refresh', {}); }

  async evaluate(fn, arg = null) {
    const answer = await this.send('POST', this.session + '/execute/async',
                                   { script: scriptCalling(fn), args: [arg] });
    if (answer.error) throw new Error(`webkit: in the page: ${answer.error}`);
    return answer.value;
  }

  pointer(actions) {
    return this.send('POST', this.session + '/actions', { actions: [{
      type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions,
    }] });
  }

  // Each step is an action call of its own: the driver keeps the finger down between them.
  press(x, y) {
    return this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 },
                         { type: 'pointerDown', button: 0 }]);
  }
  slide(x, y) {
    return this.pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }]);
  }
  async lift() {
    await this.pointer([{ type: 'pointerUp', button: 0 }]);
  }

  async screenshot(file) {
    writeFileSync(file, Buffer.from(await this.send('GET', this.session + '/screenshot'), 'base64'));
  }

  async close() {
    try {
      if (this.session) await this.send('DELETE', this.session);
    } catch {
      // the browser is gone already
    }
    this.driver.kill();
    this.screen.stop();
  }
}

const kTabs = { chromium: ChromiumTab, webkit: WebKitTab, firefox: FirefoxTab };

// A landscape tablet by default: 1180x820 CSS pixels at two device pixels each.
export function openTab(engine, { width = 1180, height = 820, scale = 2 } = {}) {
  return kTabs[engine].open({ width, height, scale });
}

// Opens a tab, hands it to use and closes it whatever happens.
export async function withTab(engine, size, use) {
  const tab = await openTab(engine, size);
  try {
    return await use(tab);
  } finally {
    await tab.close();
  }
}
