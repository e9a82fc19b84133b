// A child's finger on the page: taps and drags sent as touch events through the browser's
// own input pipeline (DevTools' Input domain), at page coordinates.
export class Finger {
  static async on(page) {
    return new Finger(page, await page.context().newCDPSession(page));
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  async touch(type, x, y) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 8, radiusY: 8 }],
    });
  }

  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', x, y);
  }

  // Presses at from, slides to to in steps a frame or so apart, lifts there.
  async drag(from, to, steps = 14) {
    await this.touch('touchStart', from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(16);
      const k = i / steps;
      await this.touch('touchMove', from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k);
    }
    await this.page.waitForTimeout(30);
    await this.touch('touchEnd', to.x, to.y);
  }
}

// A hand of several fingers on the page at once, each with its own id: the browser gets every
// finger still down in each event, as a real touch screen reports them.
export class Hand {
  static async on(page) {
    return new Hand(page, await page.context().newCDPSession(page));
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.down = new Map();  // id -> {x, y}
  }

  points() {
    return [...this.down].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 8, radiusY: 8 }));
  }

  async press(id, x, y) {
    this.down.set(id, { x, y });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }

  async move(id, x, y) {
    this.down.set(id, { x, y });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
  }

  // DevTools ends the points it is given and keeps the others down.
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', {
      type: 'touchEnd', touchPoints: [{ x: p.x, y: p.y, id, radiusX: 8, radiusY: 8 }],
    });
  }

  // One finger taps while the others stay where they are.
  async tap(id, x, y) {
    await this.press(id, x, y);
    await this.page.waitForTimeout(60);
    await this.lift(id);
  }
}
