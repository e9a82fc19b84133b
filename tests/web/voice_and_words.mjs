// Level 1 in the browser in two languages, the browser's own language choosing the game's:
// the words on screen are that language's, and the Web Audio buffers that start are the voice
// clips of that language (the level's number, the digits, totals and amounts), no other's.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { startServer } from '../../scripts/serve_site.mjs';
import { kSite, launchBrowser, openGame } from './browser.mjs';
import { Finger } from './finger.mjs';
import { Screen } from './screen.mjs';

// Before the page's own script: every buffer a source starts is written down by the address
// it was fetched from (fetched bytes -> decoded buffer -> started source).
function recordStartedClips() {
  const urlOfBytes = new WeakMap();
  const urlOfBuffer = new WeakMap();
  window.startedClips = [];
  const arrayBuffer = Response.prototype.arrayBuffer;
  Response.prototype.arrayBuffer = function () {
    const url = this.url;
    return arrayBuffer.call(this).then((bytes) => {
      urlOfBytes.set(bytes, url);
      return bytes;
    });
  };
  const decode = BaseAudioContext.prototype.decodeAudioData;
  BaseAudioContext.prototype.decodeAudioData = function (bytes, done, fail) {
    const url = urlOfBytes.get(bytes);
    const keep = (buffer) => {
      urlOfBuffer.set(buffer, url);
      if (done) done(buffer);
    };
    return decode.call(this, bytes, keep, fail);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.startedClips.push(urlOfBuffer.get(this.buffer) || '?');
    return start.apply(this, args);
  };
}

// Before the page's own script: the words the screen shows by the names looked for, read in the
// page every 20 ms, so a screen the bot passes quickly on a busy machine is still seen.
function recordShownWords() {
  window.seenWords = { title: [], BalanceWord: [], CustomerGave: [] };
  setInterval(() => {
    if (!window.TinyTill || !TinyTill.screen) return;
    for (const o of TinyTill.screen().objects || []) {
      const seen = window.seenWords[o.name];
      if (seen && o.text !== undefined && !seen.includes(o.text)) seen.push(o.text);
    }
  }, 20);
}

const kLanguages = [
  // The browser's region chooses the money, and the language places its sign.
  { locale: 'en-US', code: 'en', category: 'At the till', change: 'change', paid: /^\$\d+$/ },
  { locale: 'de-DE', code: 'de', category: 'An der Kasse', change: 'zurück',
    paid: /^\d+\u00a0€$/ },
];

for (const lang of kLanguages) {
  test(`level 1 in ${lang.locale}: its words on screen and its voice`, async () => {
    const server = await startServer(kSite);
    const browser = await launchBrowser();
    try {
      const context = await browser.newContext({
        viewport: { width: 1180, height: 820 }, deviceScaleFactor: 1, hasTouch: true,
        locale: lang.locale,
      });
      await context.addInitScript(recordStartedClips);
      await context.addInitScript(recordShownWords);
      const page = await context.newPage();
      const errors = [];
      // The bot plays; a first touch on the grass lets the page sound, as browsers ask.
      await openGame(page, server.address + '?seed=11&autoplay=1', errors);
      const finger = await Finger.on(page);
      await finger.tap(590, 800);

      let won = false;
      for (const until = Date.now() + 120000; Date.now() < until && !won;) {
        won = (await Screen.of(page)).shown('WinDialog');
        await page.waitForTimeout(150);
      }
      assert.ok(won, 'the bot won level 1');
      const words = await page.evaluate(() => window.seenWords);
      const seen = { titles: new Set(words.title), change: new Set(words.BalanceWord),
                     paid: new Set(words.CustomerGave) };
      assert.ok(seen.titles.has(lang.category), `the level list is called "${lang.category}"`);
      assert.deepEqual([...seen.change], [lang.change], 'the till says change in the language');
      assert.ok(seen.paid.size > 0, 'the customer said what they pay');
      for (const paid of seen.paid) assert.match(paid, lang.paid, 'the money of the region');

      const started = await page.evaluate(() => window.startedClips);
      const voice = started.filter((url) => url.includes('/voices/'));
      const clip = (url) => url.replace(/^.*\/voices\//, '').replace(/\.ogg$/, '');
      for (const url of voice) assert.ok(url.includes(`/voices/${lang.code}/`), url);
      const spoken = voice.map(clip);
      assert.ok(spoken.includes(`${lang.code}/number_1`), 'the level tap says "one"');
      // The voice says the number alone, whatever the money.
      for (const paid of seen.paid) {
        const amount = paid.replace(/[^0-9]/g, '');
        if (amount !== '0')
          assert.ok(spoken.includes(`${lang.code}/number_${amount}`), `the customer says ${amount}`);
      }
      assert.ok(spoken.filter((c) => c.includes('/number_')).length >= 4,
                'digits and totals are spoken: ' + spoken.join(' '));
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      server.close();
    }
  });
}
