#!/usr/bin/env bash
# Builds and runs every performance figure side by side: the frame's own work per scene, the
# allocations, saves and syncs per frame, the worst frame at each scene change, the pixels drawn
# and frames presented (whole frames against changes only), the win dialog on a slow disk, whole
# levels, the frame cost by collider count, and start-up against a bare SDL2 window program.
# Usage: scripts/bench.sh [--quick] [--callgrind]
set -euo pipefail
cd "$(dirname "$0")/.."
quick=""
callgrind=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick="--quick" ;;
    --callgrind) callgrind=1 ;;
  esac
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tinytill tinytill_report tinytill_bare_window >/dev/null
build/bench/tinytill_report $quick
if command -v Xvfb >/dev/null; then
  scripts/start_time.sh "$([ -n "$quick" ] && echo 5 || echo 15)" build
else
  echo; echo "(start time skipped: scripts/setup.sh bench installs xvfb)"
fi
if [ "$callgrind" = 1 ]; then
  echo
  echo "## Instructions per idle frame (callgrind, Engine::Frame only, 300 frames)"
  for scene in CashierCounter SelectMenuType Category2; do
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" \
      --toggle-collect='platform::Engine::Frame*' \
      build/bench/tinytill_report --frames-of "$scene" 300 >/dev/null 2>&1
    total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",","",$1); print $1}')
    awk -v s="$scene" -v t="$total" 'BEGIN { printf "%-16s %14.0f\n", s, t / 300 }'
    rm -f "$out"
  done
fi
