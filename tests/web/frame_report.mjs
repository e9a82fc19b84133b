// How smoothly the browser build runs on a tablet's page (1180x820 CSS pixels at two device
// pixels each, touch, mobile) in headless Chromium: the intervals between the browser's frames,
// read by a requestAnimationFrame loop for a while, on the till with the bot playing and on the
// still main menu, at full speed and with the processor slowed 4 times (DevTools' CPU
// throttling, a low-cost tablet). Also the frames the game itself drew per second and its own
// work per frame. A report, not a test: it prints a table.
//   node frame_report.mjs [--seconds S] [SITE_FOLDER]
import { launchBrowser, kSite } from './browser.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

const args = process.argv.slice(2);
const secondsAt = args.indexOf('--seconds');
const kSeconds = secondsAt >= 0 ? Number(args.splice(secondsAt, 2)[1]) : 10;
const site = args[0] || kSite;

// Longer than two frames of a 60 Hz screen: a frame the child sees stutter.
const kLongFrameMs = 33.4;

const kCases = [
  { name: 'counter, bot playing', query: '?autoplay=1&seed=3', scene: 'CashierCounter' },
  { name: 'main menu, still', query: '?seed=3', scene: 'Menu' },
];

// Runs in the page: every frame interval for that long, and the game's frames drawn meanwhile.
function watchFrames(ms) {
  return new Promise((resolve) => {
    const intervals = [];
    const drawnBefore = TinyTillPage.framesDrawn;
    let first = null;
    let last = null;
    const frame = (now) => {
      if (last !== null) intervals.push(now - last);
      if (first === null) first = now;
      last = now;
      if (now - first < ms) requestAnimationFrame(frame);
      else resolve({ intervals, drawn: TinyTillPage.framesDrawn - drawnBefore, ms: now - first,
                     work: TinyTill.recentFrameWork() });
    };
    requestAnimationFrame(frame);
  });
}

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

async function measure(browser, address, { query, scene }, rate) {
  const context = await browser.newContext({ viewport: { width: 1180, height: 820 },
                                             deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  try {
    const page = await context.newPage();
    await page.goto(address + query);
    await page.waitForFunction((name) => window.TinyTill && TinyTill.firstFrameMs() !== null &&
                                         TinyTill.screen().scene === name, scene, { timeout: 60000 });
    // Settled: the scene's pictures made at their sizes, its opening moves over.
    await page.waitForTimeout(2000);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const seen = await page.evaluate(watchFrames, kSeconds * 1000);
    const sorted = seen.intervals.slice().sort((a, b) => a - b);
    const work = seen.work.slice(-seen.drawn).sort((a, b) => a - b);
    return {
      frames: sorted.length,
      median: quantile(sorted, 0.5),
      p95: quantile(sorted, 0.95),
      worst: sorted[sorted.length - 1],
      long: sorted.filter((ms) => ms > kLongFrameMs).length,
      drawnPerSecond: seen.drawn / (seen.ms / 1000),
      work: work.length ? quantile(work, 0.5) : 0,
    };
  } finally {
    await context.close();
  }
}

const server = await startServer(site);
const browser = await launchBrowser();
const rows = [];
try {
  for (const kind of kCases)
    for (const rate of [1, 4])
      rows.push({ kind, rate, ...(await measure(browser, server.address, kind, rate)) });
} finally {
  await browser.close();
  await server.close();
}

const ms = (v) => v.toFixed(1).padStart(7);
console.log(`frame intervals, 1180x820 at 2 device pixels a point, ${kSeconds} s each ` +
            `(requestAnimationFrame; long: over ${kLongFrameMs} ms)`);
console.log('page                   CPU  frames  median     p95   worst   long  game frames/s  game work');
for (const r of rows)
  console.log(`${r.kind.name.padEnd(22)} ${(r.rate + 'x').padStart(3)} ${String(r.frames).padStart(7)} ` +
              `${ms(r.median)} ${ms(r.p95)} ${ms(r.worst)} ${String(r.long).padStart(6)} ` +
              `${r.drawnPerSecond.toFixed(1).padStart(14)} ${ms(r.work)} ms`);
