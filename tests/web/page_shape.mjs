// The page on screens of other shapes: the game keeps its 16:9 picture centred with bars beside
// or above it, the mouse plays as a finger does, a window that changes size keeps every touch
// point right, and a tablet held upright is asked to turn.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { kSite, launchBrowser, openGame } from './browser.mjs';
import { Screen } from './screen.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

let server;
let browser;
before(async () => {
  server = await startServer(kSite);
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  await server.close();
});

const waitForScreen = (page, what, describe) => Screen.waitFor(page, what, 10, describe);

const near = (a, b, slack = 2) => Math.abs(a - b) <= slack;

test('a mouse plays the game in a wide window, and touch points follow a resize', async () => {
  const context = await browser.newContext({ viewport: { width: 1600, height: 720 } });
  const page = await context.newPage();
  const errors = [];
  await openGame(page, server.address, errors);

  let screen = await waitForScreen(page, (s) => s.button('PlayBtn'), 'the play button');
  const play = screen.button('PlayBtn');
  assert.ok(near(play.x, 800), `the picture is centred between bars (play at x ${play.x})`);
  await page.mouse.click(play.x, play.y);
  screen = await waitForScreen(page, (s) => s.scene === 'SelectMenuType' &&
                                            s.button('LevelSelectionScene1/BackToCategories'),
                               'the selection');
  const backWide = screen.button('LevelSelectionScene1/BackToCategories');

  // Upright now: the bars move above and below, and the picture is 820 / 1600 as wide.
  await page.setViewportSize({ width: 820, height: 1180 });
  screen = await waitForScreen(page, (s) => {
    const back = s.button('LevelSelectionScene1/BackToCategories');
    return back && back.x < 820;
  }, 'the new window size');
  const backUpright = screen.button('LevelSelectionScene1/BackToCategories');
  const k = 820 / 1280;
  assert.ok(near(backUpright.x, 410 + (backWide.x - 800) * k), 'x follows the new size');
  assert.ok(near(backUpright.y, 590 + (backWide.y - 360) * k), 'y follows the new size');
  await page.mouse.click(backUpright.x, backUpright.y);
  await waitForScreen(page, (s) => s.button('SelectCategoriesCanvus/SelectCategories/buttons1'),
                      'the category choice');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a tablet held upright is asked to turn; on its side it shows the game', async () => {
  const context = await browser.newContext({ viewport: { width: 820, height: 1180 },
                                             hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await openGame(page, server.address, []);
  assert.ok(await page.isVisible('#turn'), 'upright: the turn hint covers the game');
  await page.setViewportSize({ width: 1180, height: 820 });
  await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'none');
  assert.ok(await page.isVisible('#game'));
  await context.close();
});

test('leaving from the exit dialog says goodbye in silence, and play again starts the menu', async () => {
  const context = await browser.newContext({ viewport: { width: 1180, height: 820 }, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  await openGame(page, server.address, errors);
  const tap = async (name) => {
    const screen = await waitForScreen(page, (s) => s.button(name), name);
    await page.touchscreen.tap(screen.button(name).x, screen.button(name).y);
  };
  await tap('exit');
  await page.waitForFunction(() => TinyTill.musicPlaying(), null, { timeout: 5000 });
  await tap('exitdialog/exitdialogPlate/Tick');
  await page.waitForSelector('#goodbye', { state: 'visible' });
  assert.equal(await page.evaluate(() => TinyTill.musicPlaying()), false, 'the music stops');

  await page.tap('#again');
  await page.waitForSelector('#goodbye', { state: 'hidden' });
  await openGame(page, server.address, errors);
  assert.ok((await waitForScreen(page, (s) => s.button('PlayBtn'), 'the menu')).scene === 'Menu');
  assert.deepEqual(errors, []);
  await context.close();
});
