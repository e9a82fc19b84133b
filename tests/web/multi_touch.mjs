// Several fingers on the tablet at once: a thumb resting on the bar beside the picture, or on
// the picture's own edge, must leave the other fingers free to play; two fingers can press
// at the same time.
//   node --test multi_touch.mjs     (TINYTILL_SITE: the built site folder)
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { playOnTablet } from './browser.mjs';
import { Hand } from './finger.mjs';
import { Screen } from './screen.mjs';

const kList1 = 'FreamAll/LevelSelectionScene1';
const waitFor = Screen.waitFor;

test('a resting thumb leaves the other fingers free; three fingers at once', async () => {
  await playOnTablet('', async ({ page, errors }) => {
    const hand = await Hand.on(page);
    const size = page.viewportSize();

    // The thumb rests on the bar at the left, where a hand holds the tablet.
    let screen = await waitFor(page, (s) => s.button('PlayBtn'), 10, 'the play button');
    await hand.press(1, 4, size.height / 2);
    const play = screen.button('PlayBtn');
    await hand.tap(2, play.x, play.y);
    screen = await waitFor(page, (s) => s.scene === 'SelectMenuType' &&
                                        s.button(`${kList1}/BackToCategories`),
                           10, 'the level list, with the thumb still down');

    // A second thumb rests on the picture's own bottom edge (the 16:9 picture is letterboxed
    // in the 1180 x 820 page); a third finger taps back.
    const pictureBottom = (size.height + size.width * 9 / 16) / 2;
    await hand.press(3, size.width / 2, pictureBottom - 4);
    const back = screen.button(`${kList1}/BackToCategories`);
    await hand.tap(4, back.x, back.y);
    screen = await waitFor(page, (s) => s.button('SelectCategoriesCanvus/SelectCategories/buttons1'),
                           10, 'the categories, with two thumbs down');

    // Both thumbs lift; a tap still works afterwards, and the page saw no error.
    await hand.lift(1);
    await hand.lift(3);
    const home = screen.button('SelectCategoriesCanvus/SelectCategories/BackToMain');
    await hand.tap(5, home.x, home.y);
    await waitFor(page, (s) => s.scene === 'Menu', 10, 'the menu');
    assert.deepEqual(errors, []);
  });
});
