// The game in each browser engine (Chromium, WebKit, Firefox), played by one test body: the page
// loads with no errors, a child wins level 1 of the till with touches, the save file is kept in
// IndexedDB over a reload (level 2 stays open), and after that one visit the game starts and
// keeps its progress with the server gone, from its service worker.
//   node --test engines_smoke.mjs     (TINYTILL_ENGINES=chromium,webkit: the engines to play in)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { kSite } from './browser.mjs';
import { enginesToTest, withTab } from './engines.mjs';
import { kList1, levelIsOpen, openCategoryOne, playLevel, tapWhenReady } from './level_hands.mjs';
import { Screen } from './screen.mjs';
import { kSaveFile, storage } from './storage.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

const waitFor = Screen.waitFor;

// The server stops answering at once, also on connections the browser keeps open.
async function stopServing(server) {
  server.server.closeAllConnections();
  await server.close();
}

async function smoke(tab) {
  const server = await startServer(kSite);
  let serving = true;
  try {
    const address = server.address + '?seed=11';
    await tab.openGame(address);
    const hasWorker = await tab.evaluate(() => 'serviceWorker' in navigator && isSecureContext);

    let screen = await openCategoryOne(tab, tab);
    assert.ok(levelIsOpen(screen, 1) && !levelIsOpen(screen, 2),
              'a new game: level 1 open, 2 locked');
    await tapWhenReady(tab, tab, `${kList1}/levelButtons1`);
    await waitFor(tab, (s) => s.scene === 'CashierCounter', 15, 'the counter');
    const steps = await playLevel(tab, tab);
    assert.ok(['bag', 'note', 'total', 'bill'].every((step) => steps.includes(step)),
              `the level was played to its end: ${steps.join(', ')}`);
    await tapWhenReady(tab, tab, 'WinDialog/NextSceneButton');
    await waitFor(tab, (s) => s.scene === 'SelectMenuType', 10, 'the selection after the win');

    await tab.reload();
    await tab.waitForFirstFrame();
    const bytes = await storage(tab, 'read', kSaveFile);
    assert.deepEqual(bytes?.slice(0, 5), [0, 1, 0, 0, 0],
                     'the save file is kept, in the desktop format');
    await openCategoryOne(tab, tab);
    await waitFor(tab, (s) => levelIsOpen(s, 2) && !levelIsOpen(s, 3), 5,
                  'level 2 open after a reload');
    assert.deepEqual(await tab.errors(), [], 'the page reported no errors');

    if (!hasWorker) return;
    await tab.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated', null,
                              { timeout: 30000 });
    await stopServing(server);
    serving = false;
    await tab.reload();
    await tab.waitForFirstFrame();
    await openCategoryOne(tab, tab);
    await waitFor(tab, (s) => levelIsOpen(s, 2), 5, 'level 2 open with the server gone');
    assert.deepEqual(await tab.errors(), [], 'the page reported no errors offline');
  } finally {
    if (serving) await stopServing(server);
  }
}

// Chromium plays this same way in play_level.mjs and offline.mjs; TINYTILL_ENGINES=chromium runs
// it here too.
const engines = process.env.TINYTILL_ENGINES ? enginesToTest() : ['webkit', 'firefox'];

// The engines play at the same time: most of a level is waiting for the game to move.
describe('each engine', { concurrency: true }, () => {
  for (const engine of engines)
    test(`${engine}: level 1 won by touch, kept over a reload, and the game starts offline`,
         () => withTab(engine, {}, smoke));
});
