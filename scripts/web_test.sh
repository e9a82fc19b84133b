#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium, WebKit and Firefox (tests/web),
# then reports its download size and time to the first frame.
# Usage: scripts/web_test.sh [desktop-program]
# With the desktop program given, the test also checks that it reads the page's save file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/web_build.sh" "$root/build-web"
cd "$root/tests/web"
# The drivers only (playwright-core, puppeteer-core): every browser is the machine's own.
export PUPPETEER_SKIP_DOWNLOAD=1
if [ ! -d node_modules/playwright-core ] || [ ! -d node_modules/puppeteer-core ] ||
   [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
export TINYTILL_SITE="$root/build-web/game/site"
if [ -n "${1:-}" ]; then export TINYTILL_NATIVE="$1"; fi
# Chromium plays every test; WebKit (on a virtual display) and Firefox play the smoke set
# (engines_smoke.mjs) and the tablet page's checks (tablet_page.mjs) too.
node --test --test-reporter=spec play_level.mjs multi_touch.mjs page_shape.mjs page_storage.mjs \
  serve_site_test.mjs voice_and_words.mjs offline.mjs progress_file.mjs tablet_page.mjs engines_smoke.mjs \
  storage_failures.mjs drawn_pixels.mjs
node page_report.mjs
