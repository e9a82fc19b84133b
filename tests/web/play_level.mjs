// Plays the browser build as a child on a tablet would: real touches at the places where things
// stand on the canvas, from the main menu through level 1 of the first category to the win
// dialog; then the page is reloaded and the next level is still open. The save file the page
// keeps in IndexedDB is the desktop's format: when TINYTILL_NATIVE names the desktop program,
// it reads the same bytes and shows level 2 open too.
//   node --test play_level.mjs     (TINYTILL_SITE: the built site folder)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { openGame, playOnTablet } from './browser.mjs';
import { Finger } from './finger.mjs';
import { kList1, levelIsOpen, openCategoryOne, playLevel, tapWhenReady } from './level_hands.mjs';
import { Screen } from './screen.mjs';
import { kSaveFile, storage } from './storage.mjs';

const kCustomersInLevel1 = 2;
const kCoinsPerCustomer = 15;

const waitFor = Screen.waitFor;

// The desktop program, headless, on a data folder that holds the page's save file: it opens
// the selection, which shows category 1's list (the only category open), and dumps what it
// shows.
function desktopLevelLocks(bytes) {
  const folder = mkdtempSync(path.join(tmpdir(), 'tinytill-web-save-'));
  const run = (seconds, taps) => {
    const input = path.join(folder, 'input.txt');
    writeFileSync(input, taps.map(([t, at]) => `${t} press ${at[0]} ${at[1]}\n${t + 0.05} release ${at[0]} ${at[1]}\n`).join(''));
    const dump = path.join(folder, 'dump.json');
    execFileSync(process.env.TINYTILL_NATIVE, ['--headless', '--quiet', '--data-dir', folder,
                                               '--scene', 'SelectMenuType', '--seconds', String(seconds),
                                               '--input', input, '--dump', dump]);
    const objects = JSON.parse(readFileSync(dump, 'utf8')).objects;
    return (end) => objects.find((o) => o.path.endsWith(end));
  };
  try {
    writeFileSync(path.join(folder, 'GameDataFile.bin'), Buffer.from(bytes));
    const shown = run(3, []);
    const locked = (level) => shown(`${kList1}/levelButtons${level}/lockSprites${level}`)?.active;
    return { list1Shown: shown(kList1)?.active, level2Locked: locked(2), level3Locked: locked(3) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('a child wins level 1 with touches, and after a reload level 2 is still open', async () => {
  await playOnTablet('?seed=11', async ({ page, server, errors }) => {
    const finger = await Finger.on(page);

    let screen = await openCategoryOne(page, finger);
    await page.waitForFunction(() => TinyTill.musicPlaying(), null, { timeout: 5000 });
    assert.ok(levelIsOpen(screen, 1), 'a new game has level 1 open');
    assert.ok(!levelIsOpen(screen, 2), 'and level 2 locked');

    await tapWhenReady(page, finger, `${kList1}/levelButtons1`);
    await waitFor(page, (s) => s.scene === 'CashierCounter', 15, 'the counter');
    const steps = await playLevel(page, finger);
    assert.equal(steps.filter((s) => s === 'total').length, kCustomersInLevel1,
                 'each customer got their change');
    assert.ok(steps.includes('bag') && steps.includes('note') && steps.includes('bill'));

    screen = await waitFor(page, (s) => s.button('WinDialog/NextSceneButton'), 5, 'the next button');
    assert.equal(screen.label('WinDialog/EarnedCoinsText'),
                 String(kCustomersInLevel1 * kCoinsPerCustomer), 'the win dialog shows the coins');
    assert.ok(screen.shown('WinDialog/Star1'), 'and at least one star');
    await tapWhenReady(page, finger, 'WinDialog/NextSceneButton');
    await waitFor(page, (s) => s.scene === 'SelectMenuType', 10, 'the selection');
    await page.goto(server.address + '?seed=11');
    screen = await waitFor(page, (s) => s.scene === 'Menu', 10, 'the menu after leaving');

    const bytes = await waitFor(page, () => true, 1, '') && await storage(page, 'read', kSaveFile);
    assert.ok(bytes && bytes.length > 0, 'the save file is in IndexedDB');
    assert.deepEqual(bytes.slice(0, 5), [0, 1, 0, 0, 0], 'in the desktop format');

    await page.reload();
    await openGame(page, server.address + '?seed=11', errors);
    screen = await openCategoryOne(page, finger);
    assert.ok(levelIsOpen(screen, 2), 'after the reload level 2 is open');
    assert.ok(!levelIsOpen(screen, 3), 'and level 3 still locked');

    if (process.env.TINYTILL_NATIVE)
      assert.deepEqual(desktopLevelLocks(bytes),
                       { list1Shown: true, level2Locked: false, level3Locked: true },
                       'the desktop game reads the same file');
    assert.deepEqual(errors, [], 'the page reported no errors');
  });
});
