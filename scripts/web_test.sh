#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium (tests/web), then reports its
# download size and time to the first frame. Usage: scripts/web_test.sh [desktop-program]
# With the desktop program given, the test also checks that it reads the page's save file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/web_build.sh" "$root/build-web"
cd "$root/tests/web"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
export TINYTILL_SITE="$root/build-web/game/site"
if [ -n "${1:-}" ]; then export TINYTILL_NATIVE="$1"; fi
node --test --test-reporter=spec play_level.mjs multi_touch.mjs page_shape.mjs page_storage.mjs \
  serve_site_test.mjs voice_and_words.mjs offline.mjs
node page_report.mjs
