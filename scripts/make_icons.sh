#!/usr/bin/env bash
# Draws the icons into the PNG sizes the desktop entry and the browser's app manifest use:
# assets/icons/tinytill.svg into assets/icons/tinytill-SIZE.png, and the maskable one (the same
# picture inside the safe circle, on a background to every edge) into
# assets/icons/tinytill-maskable-SIZE.png. Run after changing an icon; needs a desktop build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
icons="$root/assets/icons"
cmake --build "$build" --target tinytill_icon
for size in 48 64 128 192 256 512; do
  "$build/src/tinytill_icon" "$icons/tinytill.svg" "$size" "$icons/tinytill-$size.png"
done
for size in 192 512; do
  "$build/src/tinytill_icon" "$icons/tinytill-maskable.svg" "$size" "$icons/tinytill-maskable-$size.png"
done
# The home-screen icon of an iPad: square and opaque to the edges, as the tablet rounds it itself.
"$build/src/tinytill_icon" "$icons/tinytill-touch.svg" 180 "$icons/tinytill-touch-180.png"
