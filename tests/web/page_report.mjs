// Reports what the browser build costs a tablet: the download (each file gzip-compressed, as a
// web server sends it) and the time from opening the page to its first frame drawn with all its
// pictures, over several fresh loads without a cache; then how long the frames of a level
// take while the bot plays it (the game's work and the drawing, not the browser's own).
//   node page_report.mjs [SITE_FOLDER]
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { kSite, launchBrowser, newTablet, openGame } from './browser.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

const site = process.argv[2] || kSite;
const kLoads = 5;
const kAimBytes = 1.5 * 1024 * 1024;
const kAimMs = 1000;

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const file = path.join(folder, name);
    return statSync(file).isDirectory() ? filesUnder(file) : [file];
  });
}

// The voice clips are counted per language ("voice de"): a page fetches its own language's only.
function partOf(file) {
  const relative = path.relative(site, file);
  if (relative.startsWith('art' + path.sep)) return 'art';
  if (relative.startsWith('Sounds' + path.sep)) return 'sound';
  if (relative.startsWith('voices' + path.sep)) return 'voice ' + relative.split(path.sep)[1];
  return 'code';
}

function downloadSizes() {
  const parts = { code: { raw: 0, gzip: 0 }, art: { raw: 0, gzip: 0 }, sound: { raw: 0, gzip: 0 } };
  for (const file of filesUnder(site)) {
    const bytes = readFileSync(file);
    const part = (parts[partOf(file)] ||= { raw: 0, gzip: 0 });
    part.raw += bytes.length;
    part.gzip += gzipSync(bytes, { level: 9 }).length;
  }
  return parts;
}

async function firstFrameTimes() {
  const server = await startServer(site);
  const browser = await launchBrowser();
  const times = [];
  try {
    for (let i = 0; i < kLoads; ++i) {
      const context = await newTablet(browser);
      const page = await context.newPage();
      await openGame(page, server.address, []);
      times.push(await page.evaluate(() => TinyTill.firstFrameMs()));
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  return times.sort((a, b) => a - b);
}

async function frameWorkInALevel() {
  const server = await startServer(site);
  const browser = await launchBrowser();
  try {
    const page = await (await newTablet(browser)).newPage();
    await openGame(page, server.address + '?autoplay=1&seed=3', []);
    await page.waitForFunction(() => TinyTill.screen().scene === 'CashierCounter', null,
                               { timeout: 30000 });
    await page.waitForTimeout(10000);
    return (await page.evaluate(() => TinyTill.recentFrameWork())).sort((a, b) => a - b);
  } finally {
    await browser.close();
    await server.close();
  }
}

const kib = (n) => (n / 1024).toFixed(1).padStart(8) + ' KiB';
const sizes = downloadSizes();
let total = 0;
let largestVoice = 0;
console.log('download         raw         gzip');
for (const [part, size] of Object.entries(sizes)) {
  console.log(`${part.padEnd(8)} ${kib(size.raw)} ${kib(size.gzip)}`);
  if (part.startsWith('voice')) largestVoice = Math.max(largestVoice, size.gzip);
  else total += size.gzip;
}
total += largestVoice;
console.log(`all      ${' '.repeat(12)} ${kib(total)}   (one language's voice; aim: under ` +
            `${kib(kAimBytes).trim()})`);

const times = await firstFrameTimes();
const median = times[Math.floor(times.length / 2)];
console.log(`first frame: median ${median.toFixed(0)} ms over ${times.length} fresh loads ` +
            `(${times.map((t) => t.toFixed(0)).join(', ')} ms; aim: under ${kAimMs} ms)`);

const work = await frameWorkInALevel();
const at = (q) => work[Math.min(work.length - 1, Math.floor(q * work.length))].toFixed(2);
console.log(`frame work in a level (${work.length} frames, 1180x820 at 2 pixels a point): ` +
            `median ${at(0.5)} ms, 95th ${at(0.95)} ms, longest ${at(1)} ms`);
