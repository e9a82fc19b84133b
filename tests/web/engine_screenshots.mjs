// Pictures of the game's main screens as each browser engine draws them, to be looked at side by
// side: the main menu, the till, the shop (category 2) and the parents' corner, on a 4:3 tablet's
// page of 1080x810 CSS pixels at two device pixels each.
//   node engine_screenshots.mjs OUT_FOLDER [ENGINE ...]     (default: webkit firefox chromium)
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { kSite } from './browser.mjs';
import { kEngines, withTab } from './engines.mjs';
import { startServer } from '../../scripts/serve_site.mjs';

const [out, ...asked] = process.argv.slice(2);
if (!out) {
  console.error('usage: node engine_screenshots.mjs OUT_FOLDER [ENGINE ...]');
  process.exit(2);
}
const engines = asked.length ? asked : ['webkit', 'firefox', 'chromium'];
const kScreens = [
  { name: 'menu', query: '?seed=3', scene: 'Menu' },
  { name: 'counter', query: '?scene=CashierCounter&seed=3', scene: 'CashierCounter' },
  { name: 'shop', query: '?scene=Category2&seed=3', scene: 'Category2' },
  { name: 'corner', query: '?scene=ParentsCorner&seed=3', scene: 'ParentsCorner' },
];
// Long enough for the goods to ride in and the opening moves to end.
const kSettleMs = 4000;

mkdirSync(out, { recursive: true });
const server = await startServer(kSite);
try {
  for (const engine of engines) {
    if (!kEngines.includes(engine)) throw new Error(`no engine ${engine}`);
    await withTab(engine, { width: 1080, height: 810, scale: 2 }, async (tab) => {
      for (const screen of kScreens) {
        await tab.openGame(server.address + screen.query);
        await tab.waitForFunction((scene) => TinyTill.screen().scene === scene, screen.scene);
        await tab.waitForTimeout(kSettleMs);
        const file = path.join(out, `${engine}-${screen.name}.png`);
        await tab.screenshot(file);
        const errors = await tab.errors();
        console.log(`${file}${errors.length ? '  page errors: ' + errors.join('; ') : ''}`);
      }
    });
  }
} finally {
  server.server.closeAllConnections();
  await server.close();
}
