// The save file in the browser's storage: a damaged one is set aside, as on the desktop, and
// the game starts afresh instead of stopping.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { kSite, launchBrowser, newTablet, openGame } from './browser.mjs';
import { Screen } from './screen.mjs';
import { kSaveFile, storage } from './storage.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

async function waitForNames(page, what) {
  for (let tries = 0; tries < 50; ++tries) {
    const names = await storage(page, 'names');
    if (what(names)) return names;
    await page.waitForTimeout(100);
  }
  assert.fail('the storage never showed the expected files');
}

test('a damaged save file is set aside and the game starts afresh', async () => {
  const server = await startServer(kSite);
  const browser = await launchBrowser();
  try {
    const context = await newTablet(browser);
    const page = await context.newPage();
    // The selection reads the progress, and writes a new file when there is none.
    await openGame(page, server.address + '?scene=SelectMenuType', []);
    await waitForNames(page, (names) => names.includes(kSaveFile));

    await storage(page, 'replace', kSaveFile, [0, 1, 0, 0, 0, 255, 255, 7, 7, 7]);
    const logged = [];
    const errors = [];
    page.on('console', (message) => logged.push(message.text()));
    await openGame(page, server.address + '?scene=SelectMenuType', errors);

    const screen = await Screen.of(page);
    assert.equal(screen.scene, 'SelectMenuType');
    assert.ok(screen.button('LevelSelectionScene1/BackToCategories'), 'the selection takes taps');
    assert.ok(logged.some((line) => line.startsWith('Save file unreadable')), logged.join('\n'));
    const names = await waitForNames(page, (n) => n.includes(kSaveFile + '.bad'));
    assert.ok(names.includes(kSaveFile), 'a fresh save file is written');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
  }
});
