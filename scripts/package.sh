#!/usr/bin/env bash
# Builds a Debian package of the game with CPack: build-package/tinytill_VERSION_ARCH.deb, to be
# installed with `apt install ./build-package/tinytill_*.deb`. As Debian keeps games: the program
# is /usr/games/tinytill and its pictures and sounds are in /usr/share/games/tinytill, with a menu
# entry, icons, a manual page, the copyright and the changelog. Built with Debian's hardening
# flags and stripped. scripts/check_package.sh checks it with Debian's own validators.
# Usage: scripts/package.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-package}")"
"$root/scripts/setup.sh"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DTINYTILL_INSTALL_ASSETDIR=share/games/tinytill \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DTINYTILL_TESTS=OFF -DTINYTILL_BENCH=OFF ${TINYTILL_CMAKE_ARGS:-}
cmake --build "$build" --target tinytill tinytill_packed_docs
rm -f "$build"/tinytill_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tinytill_*.deb
