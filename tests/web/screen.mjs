// What the game's page shows at one moment, read through the page's TinyTill.screen(): the
// active objects with their touch points in page coordinates, labels and flags.
import assert from 'node:assert/strict';

export class Screen {
  static async of(page) {
    return new Screen(await page.evaluate(() => TinyTill.screen()));
  }

  // The first screen, looked at every 0.1 s, on which what holds; fails after that many seconds.
  static async waitFor(page, what, seconds, describe) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const screen = await Screen.of(page);
      if (what(screen)) return screen;
      if (Date.now() > until) assert.fail(`waited ${seconds} s for ${describe} on ${screen.scene}`);
      await page.waitForTimeout(100);
    }
  }

  constructor(shown) {
    this.scene = shown.scene;
    this.objects = shown.objects || [];
  }

  // By name, by whole path, or by the end of a path ("WinDialog/NextSceneButton").
  find(nameOrPath) {
    return this.objects.find((o) => o.name === nameOrPath || o.path === nameOrPath ||
                                    o.path.endsWith('/' + nameOrPath)) || null;
  }

  shown(nameOrPath) { return this.find(nameOrPath) !== null; }

  label(nameOrPath) {
    const o = this.find(nameOrPath);
    return o && o.text !== undefined ? o.text : null;
  }

  // A button that takes a press now.
  button(nameOrPath) {
    const o = this.objects.find((x) => (x.name === nameOrPath || x.path.endsWith('/' + nameOrPath) ||
                                        x.path === nameOrPath) && x.button);
    return o || null;
  }

  // Top-level objects with the tag, in the order they were made.
  tagged(tag) { return this.objects.filter((o) => o.tag === tag && !o.path.includes('/')); }

  lastTagged(tag, except = null) {
    const all = this.tagged(tag).filter((o) => o.name !== except);
    return all.length ? all[all.length - 1] : null;
  }

  // The labels below an object, such as the digit on a price tag riding with the goods.
  labelsUnder(object) {
    return this.objects.filter((o) => o.path.startsWith(object.path + '/') && o.text !== undefined)
      .map((o) => o.text);
  }
}
