// The page draws only where the picture changed: a still screen paints nothing, a pulsing
// button only around itself, and a new scene the whole canvas again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { playOnTablet } from './browser.mjs';
import { Screen } from './screen.mjs';

// Canvas pixels painted and frames drawn over a stretch of time.
async function paintedOver(page, ms) {
  const read = () => page.evaluate(() => [TinyTill.pixelsPainted(), TinyTill.framesDrawn()]);
  const [pixels0, frames0] = await read();
  await page.waitForTimeout(ms);
  const [pixels1, frames1] = await read();
  return { pixels: pixels1 - pixels0, frames: frames1 - frames0 };
}

const canvasPixels = (page) => page.evaluate(() => {
  const c = document.getElementById('game');
  return c.width * c.height;
});

test('a still screen paints nothing once it is drawn', async () => {
  await playOnTablet('?scene=ParentsCorner&ads=off', async ({ page, errors }) => {
    await page.waitForTimeout(1500); // the pictures come in
    const still = await paintedOver(page, 1500);
    assert.equal(still.pixels, 0, 'pixels painted on a still screen');
    assert.equal(still.frames, 0, 'frames drawn on a still screen');
    assert.deepEqual(errors, []);
  });
});

test('a pulsing button is drawn again only around itself, a new scene whole', async () => {
  await playOnTablet('?ads=off', async ({ page, errors }) => {
    const screen = await Screen.waitFor(page, (s) => s.button('PlayBtn'), 10, 'the play button');
    await page.waitForTimeout(1000);
    const pulsing = await paintedOver(page, 1000);
    const whole = await canvasPixels(page);
    assert.ok(pulsing.frames > 10, `frames drawn while the button pulses: ${pulsing.frames}`);
    assert.ok(pulsing.pixels / pulsing.frames < whole / 8,
              `${Math.round(pulsing.pixels / pulsing.frames)} of ${whole} pixels a frame`);

    const before = await page.evaluate(() => TinyTill.pixelsPainted());
    const play = screen.button('PlayBtn');
    await page.touchscreen.tap(play.x, play.y);
    await Screen.waitFor(page, (s) => s.scene === 'SelectMenuType', 10, 'the selection');
    await page.waitForTimeout(100);
    const painted = (await page.evaluate(() => TinyTill.pixelsPainted())) - before;
    assert.ok(painted >= whole, `the new scene painted ${painted} of ${whole} pixels`);
    assert.deepEqual(errors, []);
  });
});

// After changes drawn part by part (three settings changed by touch), the canvas holds what
// a whole frame draws: a new size makes the page draw everything again, and the old size back
// gives the same pixels.
test('the picture drawn part by part is the one a whole frame draws', async () => {
  const canvasPicture = (page) =>
    page.evaluate(() => document.getElementById('game').toDataURL('image/png'));
  await playOnTablet('?scene=ParentsCorner&ads=off', async ({ page, errors }) => {
    await page.waitForTimeout(1500);
    const screen = await Screen.of(page);
    for (const name of ['CornerPlates/MusicOnOff', 'CornerPlates/Limit30',
                        'CornerPlates/MusicLouder']) {
      const button = screen.button(name);
      assert.ok(button, name);
      await page.touchscreen.tap(button.x, button.y);
      await page.waitForTimeout(700);
    }
    await page.waitForTimeout(500);
    const partByPart = await canvasPicture(page);
    const size = page.viewportSize();
    await page.setViewportSize({ width: size.width - 10, height: size.height });
    await page.waitForTimeout(500);
    await page.setViewportSize(size);
    await page.waitForTimeout(1000);
    assert.ok(partByPart === await canvasPicture(page), 'the canvas differs from a whole frame');
    assert.deepEqual(errors, []);
  });
});
