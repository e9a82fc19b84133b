// What a tablet's browser needs from the page, checked in each engine (WebKit, the engine of every
// browser on an iPad, first of all): the home-screen tags and icon, a manifest that starts the
// game standalone, the picture sized to the height the browser leaves (100dvh) and clear of the
// safe area, no zoom or text selection from a child's double tap or long press, and sound that
// starts with the first touch.
//   node --test tablet_page.mjs     (TINYTILL_ENGINES=webkit: some engines only)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { kSite } from './browser.mjs';
import { enginesToTest, openTab, withTab } from './engines.mjs';
import { Screen } from './screen.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

async function withGame(engine, query, use) {
  const server = await startServer(kSite);
  try {
    return await withTab(engine, {}, async (tab) => {
      await tab.openGame(server.address + query);
      return use(tab, server);
    });
  } finally {
    server.server.closeAllConnections();
    await server.close();
  }
}

// Runs in the page: its tags, its manifest and icons, and the styles that hold for a touch.
function pageFacts() {
  const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content ?? null;
  const game = document.getElementById('game');
  const style = (element) => getComputedStyle(element);
  const declares = (property) => CSS.supports(property, 'none');
  // A picture's size, and whether its corners are opaque.
  const picture = (href) => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => {
      const surface = document.createElement('canvas');
      surface.width = image.naturalWidth;
      surface.height = image.naturalHeight;
      const c = surface.getContext('2d');
      c.drawImage(image, 0, 0);
      const alpha = (x, y) => c.getImageData(x, y, 1, 1).data[3];
      const [w, h] = [surface.width - 1, surface.height - 1];
      const corners = [alpha(0, 0), alpha(w, 0), alpha(0, h), alpha(w, h)];
      resolve({ width: image.naturalWidth, height: image.naturalHeight,
                opaqueCorners: corners.every((a) => a === 255) });
    };
    image.onerror = () => resolve(null);
    image.src = href;
  });
  const manifestLink = document.querySelector('link[rel=manifest]');
  const touchIcon = document.querySelector('link[rel=apple-touch-icon]');
  return (async () => {
    const manifest = await (await fetch(manifestLink.href)).json();
    const resolve = (url) => new URL(url, manifestLink.href).href;
    return {
      viewport: meta('viewport'),
      appleCapable: meta('apple-mobile-web-app-capable'),
      capable: meta('mobile-web-app-capable'),
      statusBar: meta('apple-mobile-web-app-status-bar-style'),
      touchIcon: touchIcon && await picture(touchIcon.href),
      display: manifest.display,
      startUrl: resolve(manifest.start_url),
      scope: resolve(manifest.scope),
      page: location.origin + location.pathname,
      gameTouchAction: style(game).touchAction,
      pageTouchAction: style(document.body).touchAction,
      userSelect: style(document.body).webkitUserSelect ?? style(document.body).userSelect,
      touchCallout: declares('-webkit-touch-callout') ? style(document.body).webkitTouchCallout
                                                      : 'n/a',
      dvh: CSS.supports('height', '100dvh'),
      safeArea: CSS.supports('top', 'env(safe-area-inset-top)'),
      gameRect: [game.getBoundingClientRect().width, game.getBoundingClientRect().height],
      window: [innerWidth, innerHeight],
      insetVariable: style(document.documentElement).getPropertyValue('--inset-top').trim(),
    };
  })();
}

// Two at a time: most of each test waits for a page to load or a screen to come.
describe('the tablet page', { concurrency: 2 }, () => {
  for (const engine of enginesToTest()) {
    test(`${engine}: the page's tags, manifest and touch styles are a tablet's`, async () => {
      await withGame(engine, '', async (tab) => {
        const facts = await tab.evaluate(pageFacts);
        assert.match(facts.viewport, /width=device-width/);
        assert.match(facts.viewport, /viewport-fit=cover/, 'the page reaches the screen\'s edges');
        assert.match(facts.viewport, /user-scalable=no/, 'no pinch or double-tap zoom');
        assert.equal(facts.appleCapable, 'yes');
        assert.equal(facts.capable, 'yes');
        assert.ok(['black', 'black-translucent', 'default'].includes(facts.statusBar),
                  facts.statusBar);
        assert.ok(facts.touchIcon && facts.touchIcon.width >= 180 &&
                  facts.touchIcon.width === facts.touchIcon.height, 'a square home-screen icon');
        assert.ok(facts.touchIcon.opaqueCorners, 'opaque to its corners, which the tablet rounds');

        // From the home screen: its own window, starting at the game's page, the site its scope.
        assert.ok(['fullscreen', 'standalone'].includes(facts.display), facts.display);
        assert.equal(facts.startUrl, facts.page, 'the home screen opens the game');
        assert.ok(facts.startUrl.startsWith(facts.scope), 'and stays in its scope');

        assert.equal(facts.gameTouchAction, 'none', 'the picture takes every touch itself');
        assert.equal(facts.pageTouchAction, 'manipulation', 'no double-tap zoom beside it');
        assert.equal(facts.userSelect, 'none', 'nothing is selected by a long press');
        assert.ok(['none', 'n/a'].includes(facts.touchCallout), 'and no callout comes up');
        assert.ok(facts.dvh && facts.safeArea, 'the engine knows dvh and the safe-area insets');
        assert.match(facts.insetVariable, /^(env\(safe-area-inset-top, 0px\)|0(\.0)?px)$/,
                     'the picture keeps to the safe area');
        assert.deepEqual(facts.gameRect, facts.window, 'with no insets: the whole window');
        assert.deepEqual(await tab.errors(), []);
      });
    });
  }

  // A page left for another (a child's tap on a link, the back button, a reload from the home
  // screen) must not hold the save file: the next page reads it and starts. WebKit keeps the left
  // page in its back-forward cache, where a write begun as it was left stays suspended.
  for (const engine of enginesToTest()) {
    test(`${engine}: the page after the till reads the save and starts`, async () => {
      await withGame(engine, '?scene=CashierCounter&seed=3', async (tab, server) => {
        await Screen.waitFor(tab, (s) => s.scene === 'CashierCounter', 10, 'the counter');
        await tab.waitForTimeout(3000);
        await tab.openGame(server.address + '?seed=4');
        await Screen.waitFor(tab, (s) => s.scene === 'Menu' && s.button('PlayBtn'), 10, 'the menu');
        assert.deepEqual(await tab.errors(), []);
      });
    });
  }

  // The goodbye screen shows words; a long press and a slide across them selects nothing, where
  // the same gesture over words the page lets be selected does select them. (In WebKit: the touch
  // gestures of headless Chromium and Firefox select no words at all.)
  for (const engine of enginesToTest().filter((name) => name === 'webkit')) {
    test(`${engine}: a long press and slide, or a double tap, on the page's words selects nothing`,
         async () => {
      await withGame(engine, '', async (tab) => {
        const tap = async (name) => {
          const screen = await Screen.waitFor(tab, (s) => s.button(name), 10, name);
          await tab.tap(screen.button(name).x, screen.button(name).y);
        };
        await tap('exit');
        await tab.waitForTimeout(800);
        await tap('exitdialog/exitdialogPlate/Tick');
        await tab.waitForFunction(() => document.querySelector('#goodbye.shown') !== null);
        const words = await tab.evaluate(() => {
          const free = document.createElement('p');
          free.id = 'free';
          free.textContent = 'Words that may be selected';
          free.style.cssText = 'position:fixed;left:40px;top:40px;font:40px sans-serif;margin:0;' +
                               'user-select:text;-webkit-user-select:text';
          document.body.append(free);
          const box = (e) => {
            const r = e.getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom];
          };
          return { bye: box(document.querySelector('#goodbye div')), free: box(free) };
        });
        const selected = async ([left, top, right, bottom]) => {
          const y = (top + bottom) / 2;
          await tab.evaluate(() => getSelection().removeAllRanges());
          await tab.press(left + 2, y);
          await tab.waitForTimeout(900);
          for (let k = 1; k <= 6; ++k) await tab.slide(left + 2 + (right - left - 4) * k / 6, y);
          await tab.lift();
          await tab.waitForTimeout(200);
          const afterSlide = await tab.evaluate(() => getSelection().toString());
          await tab.evaluate(() => getSelection().removeAllRanges());
          await tab.tap((left + right) / 2, y);
          await tab.tap((left + right) / 2, y);
          await tab.waitForTimeout(200);
          return afterSlide + (await tab.evaluate(() => getSelection().toString()));
        };
        assert.notEqual(await selected(words.free), '', 'the gesture selects words that allow it');
        assert.equal(await selected(words.bye), '', 'the page\'s words are not selected');
      });
    });
  }

  // WebKit starts a page's sound only in a touch's gesture: the game's AudioContext waits until
  // the first tap and runs after it.
  test('webkit: sound starts with the first tap', { skip: !enginesToTest().includes('webkit') },
       async () => {
    await withGame('webkit', '', async (tab) => {
      const screen = await Screen.waitFor(tab, (s) => s.find('logo'), 10, 'the menu');
      await tab.waitForTimeout(500);
      assert.ok(['none', 'suspended'].includes(await tab.evaluate(() => TinyTill.audioState())),
                'no sound before a touch');
      await tab.tap(screen.find('logo').x, screen.find('logo').y);
      await tab.waitForFunction(() => TinyTill.audioState() === 'running', null, { timeout: 5000 });
      assert.deepEqual(await tab.errors(), []);
    });
  });

  // A screen with a notch and a home bar (Chromium can pretend one): the picture keeps inside the
  // safe area and a tap still lands on the button under the finger.
  test('chromium: the picture keeps clear of the safe-area insets and taps still land',
       { skip: !enginesToTest().includes('chromium') }, async () => {
    const server = await startServer(kSite);
    const tab = await openTab('chromium');
    try {
      const cdp = await tab.page.context().newCDPSession(tab.page);
      const insets = { top: 24, bottom: 20, left: 44, right: 30 };
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      await tab.openGame(server.address);
      const rect = await tab.evaluate(() => {
        const r = document.getElementById('game').getBoundingClientRect();
        return { left: r.left, top: r.top, right: innerWidth - r.right,
                 bottom: innerHeight - r.bottom };
      });
      assert.deepEqual(rect, insets, 'the canvas stands inside the insets');
      const menu = await Screen.waitFor(tab, (s) => s.button('PlayBtn'), 10, 'play');
      const play = menu.button('PlayBtn');
      await tab.tap(play.x, play.y);
      await Screen.waitFor(tab, (s) => s.scene === 'SelectMenuType', 10, 'the selection');
      assert.deepEqual(await tab.errors(), []);
    } finally {
      await tab.close();
      server.server.closeAllConnections();
      await server.close();
    }
  });
});
