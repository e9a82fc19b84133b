#!/usr/bin/env bash
# Installs the Debian packages Tiny Till needs to build, test and run.
# Safe to run again: it installs only what is missing.
# Usage: scripts/setup.sh [web|bench|listen|package]   (web: also what the browser build and its
#        tests need; bench: also the virtual display and valgrind that scripts/bench.sh uses;
#        listen: also the recogniser and meters that scripts/listen_check.py uses;
#        package: also the validators scripts/check_package.sh runs)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core dpkg-dev
  strace python3 time
)
if [ "${1:-}" = "web" ]; then
  packages+=(emscripten dpkg-dev nodejs chromium python3)
  # The browser tests' other engines: WebKit (WebKitWebDriver and MiniBrowser, on a virtual
  # display) and Firefox ESR (driven over WebDriver BiDi).
  packages+=(webkit2gtk-driver firefox-esr xvfb xauth)
fi
if [ "${1:-}" = "bench" ]; then
  packages+=(xvfb xauth valgrind)
fi
if [ "${1:-}" = "listen" ]; then
  packages+=(pocketsphinx pocketsphinx-en-us opus-tools sox ffmpeg)
fi
if [ "${1:-}" = "package" ]; then
  packages+=(lintian appstream desktop-file-utils)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq "${missing[@]}"
