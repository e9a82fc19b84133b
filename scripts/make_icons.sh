#!/usr/bin/env bash
# Draws assets/icons/tinytill.svg into the PNG sizes the desktop entry and the browser's app
# manifest use (assets/icons/tinytill-SIZE.png). Run after changing the icon; needs a desktop build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target tinytill_icon
for size in 48 64 128 192 256 512; do
  "$build/src/tinytill_icon" "$root/assets/icons/tinytill.svg" "$size" "$root/assets/icons/tinytill-$size.png"
done
# The home-screen icon of an iPad: square and opaque to the edges, as the tablet rounds it itself.
"$build/src/tinytill_icon" "$root/assets/icons/tinytill-touch.svg" 180 "$root/assets/icons/tinytill-touch-180.png"
