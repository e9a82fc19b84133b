#!/usr/bin/env bash
# Builds a Debian package of the game with CPack: build-package/tinytill_VERSION_ARCH.deb, to be
# installed with `apt install ./build-package/tinytill_*.deb` (the program goes to /usr/bin,
# its pictures and sounds to /usr/share/tinytill, with a menu entry and an icon).
# Usage: scripts/package.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-package}")"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTINYTILL_TESTS=OFF -DTINYTILL_BENCH=OFF ${TINYTILL_CMAKE_ARGS:-}
cmake --build "$build" --target tinytill
rm -f "$build"/tinytill_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tinytill_*.deb
