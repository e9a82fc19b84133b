#!/usr/bin/env bash
# Builds Tiny Till for the browser with Debian's emscripten into build-web/game/site (or
# FOLDER/game/site for a folder given). Box2D is built once from Debian's source package into
# build-web/deps.
# Usage: scripts/web_build.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Absolute, as apt reads the folders it is given from the root.
build="$(realpath -m "${1:-$root/build-web}")"
deps="$build/deps"
"$root/scripts/setup.sh" web

# Debian's emscripten finds its node modules (acorn) here.
export NODE_PATH=/usr/share/nodejs

box2d_version=2.4.1
build_box2d() {
  local work="$deps/box2d-source"
  rm -rf "$work"
  mkdir -p "$work/lists/partial"
  # A sources list of our own that names Debian's source packages; the machine's stays as it is.
  echo "deb-src http://deb.debian.org/debian bookworm main" > "$work/sources.list"
  local apt_options=(-o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
                     -o Dir::State::Lists="$work/lists" -o APT::Sandbox::User=root)
  apt-get -qq "${apt_options[@]}" update
  (cd "$work" && apt-get -qq "${apt_options[@]}" source "box2d=$box2d_version-3")
  emcmake cmake -S "$work/box2d-$box2d_version" -B "$work/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF -DCMAKE_INSTALL_PREFIX="$deps" > "$work/configure.log"
  cmake --build "$work/build" > "$work/build.log" || { tail -20 "$work/build.log"; exit 1; }
  cmake --install "$work/build" > /dev/null
}

if [ ! -f "$deps/lib/libbox2d.a" ]; then
  echo "Building Box2D $box2d_version for the browser from Debian's source package"
  build_box2d
fi
# The JSON library is header-only; the browser build takes Debian's headers as they are.
if [ ! -d "$deps/include/nlohmann" ]; then
  mkdir -p "$deps/include"
  cp -r /usr/include/nlohmann "$deps/include/"
fi

emcmake cmake -S "$root" -B "$build/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTINYTILL_WEB_DEPS="$deps" > /dev/null
cmake --build "$build/game"
echo "Built $build/game/site"
