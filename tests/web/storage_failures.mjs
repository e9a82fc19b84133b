// The browser's storage failing under the game (a full quota, a database that cannot be opened,
// as in a private window) and a second tab of the game: the game plays on with the progress in
// memory, says so once, writes it when the storage works again, and never saves over a game
// the storage keeps.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { kSite, launchBrowser, newTablet, openGame } from './browser.mjs';
import { Screen } from './screen.mjs';
import { kSaveFile, storage } from './storage.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

// Put into every page before the game: IndexedDB that fails while the page's flags say so.
function breakableStorage(failing) {
  window.__storageFails = failing;
  const fails = (what) => window.__storageFails[what];
  const open = indexedDB.open.bind(indexedDB);
  indexedDB.open = (...args) => {
    if (fails('open')) throw new DOMException('The database is blocked.', 'InvalidStateError');
    return open(...args);
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (fails('put')) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    return put.apply(this, args);
  };
}

async function waitUntil(page, what, describe) {
  for (let tries = 0; tries < 100; ++tries) {
    if (await what()) return;
    await page.waitForTimeout(100);
  }
  assert.fail('waited 10 s for ' + describe);
}

// The storage keeps a file's bytes signed or not, as it was written.
const bytes = (values) => values && values.map((b) => b & 255);

const count = (lines, start) => lines.filter((line) => line.startsWith(start)).length;

async function withBrowser(play) {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  try {
    const context = await newTablet(browser, { serviceWorkers: 'block' });
    await play({ server, context });
  } finally {
    await browser.close();
    await server.close();
  }
}

async function openLogged(context, address, failing) {
  const page = await context.newPage();
  if (failing) await page.addInitScript(breakableStorage, failing);
  const logged = [];
  const errors = [];
  page.on('console', (message) => logged.push(message.text()));
  await openGame(page, address, errors);
  return { page, logged, errors };
}

for (const failure of [
  { name: 'a write that finds the quota full', fails: { put: true } },
  { name: 'a database that cannot be opened (a private window)', fails: { open: true } },
]) {
  test(`${failure.name}: the progress waits in memory and is written when it works again`, () =>
    withBrowser(async ({ server, context }) => {
      const { page, logged, errors } =
        await openLogged(context, server.address + '?scene=SelectMenuType', failure.fails);
      await waitUntil(page, () => count(logged, 'Progress not kept in the browser') > 0,
                      'the page to say the progress is not kept');
      await page.waitForTimeout(4000);  // a retry or more, still failing
      const screen = await Screen.of(page);
      assert.equal(screen.scene, 'SelectMenuType');
      assert.ok(screen.button('LevelSelectionScene1/BackToCategories'), 'the game plays on');

      await page.evaluate(() => { window.__storageFails = {}; });
      await waitUntil(page, async () => (await storage(page, 'names')).includes(kSaveFile),
                      'the save file to reach the storage');
      assert.equal(count(logged, 'Progress not kept in the browser'), 1, logged.join('\n'));
      assert.equal(count(logged, 'Progress kept in the browser again'), 1, logged.join('\n'));
      assert.deepEqual(errors, []);
    }));
}

test('a kept game the page could not read at its start is never saved over', () =>
  withBrowser(async ({ server, context }) => {
    const first = await openLogged(context, server.address + '?scene=SelectMenuType', null);
    await waitUntil(first.page, async () => (await storage(first.page, 'names')).includes(kSaveFile),
                    'the first save file');
    await first.page.close();
    // A game with progress in it: 200 coins instead of a new game's 100, put in by a page of
    // the site that is not the game.
    const other = await context.newPage();
    await other.goto(server.address + 'manifest.webmanifest');
    const kept = bytes(await storage(other, 'read', kSaveFile));
    const coins = kept.findIndex((b, i) => b === 100 && kept[i + 1] === 0 && kept[i + 2] === 0);
    kept[coins] = 200;
    await storage(other, 'replace', kSaveFile, kept);
    await other.close();

    const { page, logged } =
      await openLogged(context, server.address + '?scene=SelectMenuType', { open: true });
    await waitUntil(page, () => count(logged, 'No progress read from the browser') > 0,
                    'the page to say nothing was read');
    await page.evaluate(() => { window.__storageFails = {}; });
    // The storage works again, and the game's next change is written.
    await page.evaluate(() => TinyTillPage.writeStorage());
    await waitUntil(page, () => count(logged, 'The browser keeps a game this page could not read') > 0,
                    'the page to leave the kept game alone');
    await page.waitForTimeout(500);
    assert.deepEqual(bytes(await storage(page, 'read', kSaveFile)), kept);
  }));

test('a second tab finds the game open and never writes the storage', () =>
  withBrowser(async ({ server, context }) => {
    const first = await openLogged(context, server.address + '?scene=SelectMenuType', null);
    await waitUntil(first.page, async () => (await storage(first.page, 'names')).includes(kSaveFile),
                    'the first tab\'s save file');
    const kept = bytes(await storage(first.page, 'read', kSaveFile));

    const second = await openLogged(context, server.address + '?scene=CashierCounter', null);
    const screen = await Screen.waitFor(second.page, (s) => s.scene === 'AlreadyOpen', 5,
                                        'the second tab to say the game is open');
    assert.equal(screen.label('AlreadyOpenText'), 'Tiny Till is already open in another window');
    assert.ok(second.logged.some((line) => line.includes('already open in another window')));
    assert.ok(screen.button('PlayAnyway'), 'the child can play on');
    await second.page.close();
    assert.deepEqual(bytes(await storage(first.page, 'read', kSaveFile)), kept);
  }));
