// The browser build installed and offline: its app manifest and service worker, a reload with
// the network cut that still plays level 1 to its win, a new build taken on the next load, and
// a sound and a picture whose first load failed loading later.
//   node --test offline.mjs     (TINYTILL_SITE: the built site folder)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { kSite, launchBrowser, newTablet, openGame, playOnTablet } from './browser.mjs';
import { Finger } from './finger.mjs';
import { kList1, openCategoryOne, playLevel, tapWhenReady } from './level_hands.mjs';
import { Screen } from './screen.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

const kWebSource = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../src/app/web');
const waitFor = Screen.waitFor;

async function workerState(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return { state: registration.active && registration.active.state,
             caches: await caches.keys() };
  });
}

// Until the worker has finished taking over (its cache is then complete).
async function waitForActiveWorker(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller &&
                                    navigator.serviceWorker.controller.state === 'activated',
                             null, { timeout: 30000 });
  return workerState(page);
}

async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.TinyTill && TinyTill.firstFrameMs() !== null, null,
                             { timeout: 15000 });
}

test('the manifest and the service worker install; with the network cut a reload plays level 1 to its win',
     async () => {
  await playOnTablet('?seed=11', async ({ page, context, errors }) => {

    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const body = await (await fetch(link.href)).json();
      const icons = await Promise.all(body.icons.map(async (icon) => {
        const response = await fetch(new URL(icon.src, link.href));
        return { sizes: icon.sizes, ok: response.ok, type: response.headers.get('content-type') };
      }));
      return { ...body, icons };
    });
    assert.equal(manifest.name, 'Tiny Till');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    assert.ok(manifest.icons.every((icon) => icon.ok), 'every icon is there');
    for (const size of ['192x192', '512x512'])
      assert.ok(manifest.icons.some((icon) => icon.sizes === size && icon.type === 'image/png'),
                `a ${size} PNG icon`);

    const worker = await waitForActiveWorker(page);
    assert.equal(worker.state, 'activated', 'the service worker is installed and active');
    assert.equal(worker.caches.filter((name) => name.startsWith('tinytill-')).length, 1);

    // The voice of the page's language is kept as the page fetches it, every clip of it (the
    // numbers, prompts, goods and lines); no other language is.
    const englishClips = readdirSync(path.join(kSite, 'voices/en')).length;
    const voicesKept = () => page.evaluate(async (wanted) => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('tinytill-')));
      const kept = (await cache.keys()).filter((r) => r.url.includes('/voices/en/')).length;
      return kept >= wanted;
    }, englishClips);
    for (const until = Date.now() + 60000; !(await voicesKept());) {
      assert.ok(Date.now() < until, 'the voice clips were not all kept');
      await page.waitForTimeout(250);
    }
    assert.equal(await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith('tinytill-')));
      return (await cache.keys()).filter((r) => r.url.includes('/voices/') && !r.url.includes('/voices/en/')).length;
    }), 0, 'no voice of another language was downloaded');

    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    const finger = await Finger.on(page);
    await openCategoryOne(page, finger);
    await tapWhenReady(page, finger, `${kList1}/levelButtons1`);
    await waitFor(page, (s) => s.scene === 'CashierCounter', 15, 'the counter, offline');
    const steps = await playLevel(page, finger);
    assert.ok(steps.includes('bill'), 'the level was played to its end');
    assert.equal(await page.evaluate(() => TinyTill.pictureState('counter/background')), 'ready');
    assert.equal(await page.evaluate(() => TinyTill.soundState('voices/en/number_7')), 'ready',
                 'the voice speaks offline too');
    assert.deepEqual(errors, [], 'the page reported no errors offline');
  });
});

// The voice folders the worker's cache holds clips of.
async function voicesInCache(page) {
  return page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((n) => /^tinytill-[0-9a-f]+$/.test(n)));
    const folders = new Set((await cache.keys()).map((r) => new URL(r.url).pathname.match(/\/voices\/([^/]+)\//))
      .filter((m) => m).map((m) => m[1]));
    return [...folders].sort();
  });
}

async function languageNamed(page, finger, name) {
  for (let taps = 0; taps < 9; ++taps) {
    const screen = await Screen.of(page);
    if (screen.label('CornerPlates/LanguageName') === name) return;
    await finger.tap(screen.button('CornerPlates/NextLanguage').x, screen.button('CornerPlates/NextLanguage').y);
    await page.waitForTimeout(100);
  }
  assert.fail(`no ${name} among the corner's languages`);
}

test('a language chosen online speaks offline; the corner says when a voice is not kept', async () => {
  await playOnTablet('?scene=ParentsCorner', async ({ page, context, errors }) => {
    await waitForActiveWorker(page);
    const finger = await Finger.on(page);
    await languageNamed(page, finger, 'Deutsch');
    // The whole German voice arrives in the background; the note under the language goes.
    await page.waitForFunction(() => TinyTillPage.voices.kept('de') === 1, null, { timeout: 30000 });
    await waitFor(page, (s) => s.label('CornerPlates/VoiceKeptNote1') === '', 5, 'no note for German');
    assert.deepEqual(await voicesInCache(page), ['de', 'en'], 'the page\'s voice and the chosen one');
    // The page's language and the two chosen last are kept; an older choice is dropped.
    for (const [name, code, kept] of [['Français', 'fr', ['de', 'en', 'fr']], ['Italiano', 'it', ['en', 'fr', 'it']],
                                      ['Deutsch', 'de', ['de', 'en', 'it']]]) {
      await languageNamed(page, finger, name);
      await page.waitForFunction((c) => TinyTillPage.voices.kept(c) === 1, code, { timeout: 30000 });
      assert.deepEqual(await voicesInCache(page), kept, `the voices kept after choosing ${name}`);
    }

    await context.setOffline(true);
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));
    page.on('response', (response) => { if (!response.ok()) failed.push(response.url()); });
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    const clips = ['number_7', 'back_5', 'prompt_play', 'goods_apple'].map((c) => `voices/de/${c}`);
    await page.waitForFunction((paths) => paths.every((p) => TinyTill.soundState(p) === 'ready'), clips,
                               { timeout: 15000 });
    await page.waitForTimeout(1000);  // the rest of the preload
    assert.deepEqual(failed.filter((url) => url.includes('/voices/')), [], 'no voice fetch failed');

    // Offline, a language whose voice was never fetched: the corner says so, in its words.
    const spanish = JSON.parse(readFileSync(path.join(kWebSource, '../../../assets/lang/es.json'), 'utf8'));
    await languageNamed(page, finger, 'Español');
    await waitFor(page, (s) => s.label('CornerPlates/VoiceKeptNote1') === spanish.text.corner_voice_not_kept &&
                               s.label('CornerPlates/VoiceKeptNote2') === spanish.text.corner_voice_connect,
                  10, 'the note that the Spanish voice is not kept');
    assert.deepEqual(errors.filter((e) => !/Failed to load resource/.test(e)), []);
  });
});

test('a new build served is taken on the next load, and the old one is dropped', async () => {
  const site = mkdtempSync(path.join(tmpdir(), 'tinytill-site-'));
  cpSync(kSite, site, { recursive: true });
  const server = await startServer(site);
  const browser = await launchBrowser();
  try {
    const context = await newTablet(browser);
    const page = await context.newPage();
    await openGame(page, server.address, []);
    const first = await waitForActiveWorker(page);

    // The next build: a changed page script, and its worker made as the build makes it.
    appendFileSync(path.join(site, 'tinytill_page.js'), "\nwindow.TinyTillBuild = 'next';\n");
    execFileSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${kWebSource}/page/service_worker.js.in`,
                           '-P', `${kWebSource}/make_service_worker.cmake`]);
    // The next visit finds the new worker (the browser looks for one at each load).
    await page.reload();
    // The new worker installs beside the old one, takes over and drops the old cache.
    // (Under the test runner Chromium takes up to a minute to install it.)
    const until = Date.now() + 90000;
    for (;;) {
      const names = (await workerState(page)).caches.filter((name) => name.startsWith('tinytill-'));
      if (names.length === 1 && names[0] !== first.caches[0]) break;
      assert.ok(Date.now() < until, `the new build's cache did not replace the old: ${names}`);
      await page.waitForTimeout(200);
    }
    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => window.TinyTillBuild), 'next', 'the new build plays');
  } finally {
    await browser.close();
    await server.close();
    rmSync(site, { recursive: true, force: true });
  }
});

test('a sound and a picture whose first load failed load later', async () => {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  try {
    // Without the worker, so that each request meets the network as on a first visit.
    const context = await newTablet(browser, { serviceWorkers: 'block' });
    const failOnce = new Set(['Sounds/shop_tune.ogg', 'Sounds/key_click.ogg', 'art/menu/logo_plate.svg']);
    await context.route('**/*', (route) => {
      const name = new URL(route.request().url()).pathname.slice(1);
      if (failOnce.delete(name)) return route.abort('connectionreset');
      return route.continue();
    });
    const page = await context.newPage();
    await page.goto(server.address);
    await page.waitForFunction(() => window.TinyTill && TinyTill.ready(), null, { timeout: 15000 });

    // The title plate comes back by itself.
    await page.waitForFunction(() => TinyTill.pictureState('menu/logo_plate') === 'ready', null,
                               { timeout: 10000 });
    // The music too, once the first touch lets the page sound.
    const finger = await Finger.on(page);
    const screen = await Screen.of(page);
    const logo = screen.find('logo');
    await finger.tap(logo.x, logo.y);
    await page.waitForFunction(() => TinyTill.musicPlaying(), null, { timeout: 10000 });

    // A button's click missed once is there for the next button.
    await tapWhenReady(page, finger, 'PlayBtn');
    await page.waitForFunction(() => TinyTill.soundState('Sounds/key_click') === 'failed', null,
                               { timeout: 5000 });
    await page.waitForTimeout(1200);
    await tapWhenReady(page, finger, `${kList1}/BackToCategories`, 10);
    await page.waitForFunction(() => TinyTill.soundState('Sounds/key_click') === 'ready', null,
                               { timeout: 5000 });
    assert.equal(failOnce.size, 0, 'each of them failed once');
  } finally {
    await browser.close();
    await server.close();
  }
});
