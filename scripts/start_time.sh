#!/usr/bin/env bash
# Cold start to the first frame in a window, the game against a bare SDL2 window program, under
# a virtual X display. Runs the two alternately and prints the medians.
# Usage: scripts/start_time.sh [RUNS] [BUILD_DIR] [GAME]   (needs xvfb: scripts/setup.sh bench)
#        GAME: another build of the game to measure in the same way (default: BUILD_DIR's)
set -euo pipefail
runs=${1:-10}
build=${2:-build}
game=${3:-$build/src/tinytill}
bare="$build/bench/tinytill_bare_window"
for tool in Xvfb xauth; do
  command -v "$tool" >/dev/null || { echo "start_time.sh needs $tool (apt-get install xvfb xauth)"; exit 1; }
done

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
data=$(mktemp -d)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# Milliseconds from the start of the process to its first frame shown.
first_frame_ms() {
  local start end
  start=$(date +%s%N)
  end=$(DISPLAY=$display SDL_AUDIODRIVER=dummy TINYTILL_FIRST_FRAME_CLOCK=1 "$@" 2>&1 >/dev/null |
        sed -n 's/^first frame at //p' | head -1)
  [ -n "$end" ] || { echo "no first frame from $1" >&2; exit 1; }
  echo $(( (end - start) / 1000 ))
}

game_us=() bare_us=()
"$game" --frames 1 --quiet --data-dir "$data" >/dev/null 2>&1 || true   # warms the file cache
DISPLAY=$display "$bare" >/dev/null 2>&1 || true
for _ in $(seq "$runs"); do
  bare_us+=("$(first_frame_ms "$bare")")
  game_us+=("$(first_frame_ms "$game" --frames 1 --data-dir "$data")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
g=$(median "${game_us[@]}")
b=$(median "${bare_us[@]}")
echo
echo "## Start to first frame in a window (Xvfb), median of $runs alternating runs"
printf '%-22s %10s\n' "program" "ms"
awk -v g="$g" -v b="$b" 'BEGIN {
  printf "%-22s %10.1f\n", "bare SDL2 window", b / 1000
  printf "%-22s %10.1f\n", "Tiny Till", g / 1000
  printf "%-22s %10.2f\n", "ratio", g / b }'
