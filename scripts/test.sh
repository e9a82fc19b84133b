#!/usr/bin/env bash
# Builds Tiny Till and runs every test: the desktop build's tests in parallel, then the browser
# build played in headless Chromium (skipped with TINYTILL_WEB=0).
# Usage: scripts/test.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TINYTILL_CMAKE_ARGS:-}
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" ${TINYTILL_CTEST_ARGS:-})
if [ "${TINYTILL_WEB:-1}" != 0 ]; then
  "$root/scripts/web_test.sh" "$build/src/tinytill"
fi
