// The progress file in a browser: the parents' corner's export is a download holding every
// save and the settings; its import, through the page's file picker, on a browser that has
// never seen the game, gives the same bytes in its storage and the same children in the corner,
// kept over a reload. A damaged file is refused with nothing changed.
//   node --test progress_file.mjs     (TINYTILL_SITE: the built site folder)
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { kSite, launchBrowser, newTablet, openGame } from './browser.mjs';
import { Finger } from './finger.mjs';
import { tapWhenReady } from './level_hands.mjs';
import { Screen } from './screen.mjs';
import { storage } from './storage.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

const kFolder = '/persistent/TinyTill/';
const waitFor = Screen.waitFor;

async function openCorner(browser, address) {
  const context = await newTablet(browser);
  const page = await context.newPage();
  const errors = [];
  await openGame(page, address + '?scene=ParentsCorner&language=en', errors);
  return { context, page, errors, finger: await Finger.on(page) };
}

async function openPanel(page, finger) {
  await tapWhenReady(page, finger, 'ProgressFileBtn');
  await waitFor(page, (s) => s.button('SaveProgressFile'), 5, 'the progress file panel');
}

// Until the storage holds these bytes for each file (the page writes them back a moment later).
async function waitForFiles(page, files) {
  for (const until = Date.now() + 10000; ;) {
    const kept = {};
    for (const name of Object.keys(files)) {
      // The storage keeps a file's bytes signed.
      const read = await storage(page, 'read', kFolder + name);
      kept[name] = read && read.map((b) => b & 255);
    }
    if (Object.entries(files).every(([name, bytes]) => JSON.stringify(kept[name]) === JSON.stringify(bytes)))
      return;
    if (Date.now() > until) assert.deepEqual(kept, files, 'the storage holds the file\'s bytes');
    await page.waitForTimeout(200);
  }
}

test('a progress file saved in one browser loads in another, byte for byte', async () => {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  const work = mkdtempSync(path.join(tmpdir(), 'tinytill-carry-'));
  try {
    // The first tablet: a second child, and half an hour a day.
    const first = await openCorner(browser, server.address);
    await tapWhenReady(first.page, first.finger, 'CornerPlates/AddChild');
    await tapWhenReady(first.page, first.finger, 'CornerPlates/Limit30');
    await waitFor(first.page, (s) => s.shown('CornerPlates/ChildTab1'), 5, 'the second child');
    await openPanel(first.page, first.finger);
    const downloading = first.page.waitForEvent('download');
    await tapWhenReady(first.page, first.finger, 'SaveProgressFile');
    const download = await downloading;
    assert.match(download.suggestedFilename(), /^TinyTill-progress-\d{4}-\d\d-\d\d\.tinytill$/);
    const file = path.join(work, download.suggestedFilename());
    await download.saveAs(file);
    await waitFor(first.page, (s) => s.label('ProgressNote') === 'Saved in your downloads',
                  5, 'the corner saying where the file went');
    const carried = JSON.parse(readFileSync(file, 'utf8'));
    assert.equal(carried.format, 'tinytill-progress');
    const bytes = (base64) => Array.from(Buffer.from(base64, 'base64'));
    const expected = { 'settings.json': bytes(carried.settings) };
    for (const save of carried.saves.filter((s) => s.save))
      expected[(save.folder ? save.folder + '/' : '') + 'GameDataFile.bin'] = bytes(save.save);
    assert.ok(Object.keys(expected).length >= 2, 'the settings and a save');
    assert.deepEqual(first.errors, []);

    // The second tablet, which has never seen the game: first a damaged copy, then the file.
    const second = await openCorner(browser, server.address);
    assert.ok(!(await Screen.of(second.page)).shown('CornerPlates/ChildTab1'), 'one child only');
    const settingsBefore = await storage(second.page, 'read', kFolder + 'settings.json');
    const damaged = path.join(work, 'TinyTill-progress-damaged.tinytill');
    const text = readFileSync(file, 'utf8');
    const at = text.indexOf('"settings": "') + 14;  // a letter of the settings' bytes
    writeFileSync(damaged, text.slice(0, at) + (text[at] === 'A' ? 'B' : 'A') + text.slice(at + 1));
    await openPanel(second.page, second.finger);
    const pickOne = async (chosen) => {
      const choosing = second.page.waitForEvent('filechooser');
      await tapWhenReady(second.page, second.finger, 'LoadProgressFile');
      await (await choosing).setFiles(chosen);
    };
    await pickOne(damaged);
    await waitFor(second.page, (s) => s.label('ProgressNote') === 'The file is damaged: nothing changed',
                  5, 'the damaged file refused');
    assert.deepEqual(await storage(second.page, 'read', kFolder + 'settings.json'), settingsBefore);

    await pickOne(file);
    await waitFor(second.page, (s) => s.label('ProgressNote') === `Loaded: ${path.basename(file)}` &&
                                      s.shown('CornerPlates/ChildTab1') && s.shown('UndoProgressLoad'),
                  5, 'the file loaded, with both children');
    await waitForFiles(second.page, expected);
    await second.page.reload();
    await second.page.waitForFunction(() => window.TinyTill && TinyTill.firstFrameMs() !== null);
    await waitFor(second.page, (s) => s.shown('CornerPlates/ChildTab1'), 5, 'both children after a reload');
    assert.deepEqual(second.errors, []);
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
});

test('the corner says when the browser has not promised to keep the game', async () => {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  try {
    const { page, finger } = await openCorner(browser, server.address);
    await openPanel(page, finger);
    // The page asked at its start; the answer stays what the browser decided then.
    await page.waitForFunction(() => TinyTillPage.progressFile.persisted() >= 0);
    const persisted = await page.evaluate(() => navigator.storage.persisted());
    const expected = persisted ? '' : 'This browser may clear the game: export often';
    await waitFor(page, (s) => s.label('StorageNote') === expected, 5, `the storage note "${expected}"`);
  } finally {
    await browser.close();
    await server.close();
  }
});
