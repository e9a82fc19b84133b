#!/usr/bin/env bash
# Soaks the game under address and undefined-behaviour sanitizers: random taps, drags and
# releases over every scene, alone and mixed with the bot, in several processes at once.
#
#   scripts/soak.sh MINUTES [WORKERS]     (default 3 minutes, half the cores)
#
# Each worker plays runs of up to $TINYTILL_SOAK_RUN_SECONDS (300) simulated seconds (a tap may
# quit the game sooner; the time really played is what is counted), headless (so
# simulated time runs much faster than real time), on a data folder of its own that lives
# across its runs, every run with a new seed, a random scene and a new file of random touches
# (tests/reliability/random_touches.py); every other run the bot plays too. A sanitizer report,
# a crash, a failed assertion, a run that hangs (no end within $TINYTILL_SOAK_HANG seconds,
# 600) or a save file the readers do not agree on fails the soak; the input file, the log and
# the command that replays it are kept in build-asan/soak-findings/. At the end it prints the
# runs, the simulated hours and the findings.
set -euo pipefail

minutes=${1:-3}
workers=${2:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINYTILL_SOAK_BUILD:-$root/build-asan}
run_seconds=${TINYTILL_SOAK_RUN_SECONDS:-300}
hang=${TINYTILL_SOAK_HANG:-600}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINYTILL_SANITIZE=ON -DTINYTILL_BENCH=OFF >/dev/null
cmake --build "$build" --target tinytill save_file_check >/dev/null

game="$build/src/tinytill"
findings="$build/soak-findings"
work=$(mktemp -d /tmp/tinytill-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
scenes=(Menu SelectMenuType CashierCounter Category2 Category3 MyScene Sample)
end=$(( $(date +%s) + minutes * 60 ))

# One worker: runs until the time is up; writes its counts to $work/worker-N.
worker() {
  local w=$1 run=0 failed=0 simulated=0
  local data="$work/data-$w"
  while [ "$(date +%s)" -lt "$end" ]; do
    local seed=$(( w * 1000000 + run ))
    local scene=${scenes[$(( (seed * 7 + run / 2) % ${#scenes[@]} ))]}
    local input="$work/input-$w-$run.txt" log="$work/log-$w-$run.txt" dump="$work/dump-$w.json"
    python3 "$root/tests/reliability/random_touches.py" "$seed" "$run_seconds" "$scene" >"$input"
    local cmd=("$game" --headless --scene "$scene" --seed "$seed" --seconds "$run_seconds"
               --input "$input" --data-dir "$data" --dump "$dump")
    [ $((run % 2)) -eq 1 ] && cmd+=(--autoplay)
    local status=0
    timeout --signal=KILL "$hang" "${cmd[@]}" >/dev/null 2>"$log" || status=$?
    local problem=""
    if [ "$status" -eq 137 ]; then problem="no end within $hang s (a hang)"
    elif [ "$status" -ne 0 ]; then problem="exit code $status"
    elif grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|Assertion .* failed' "$log"; then
      problem="a sanitizer report"
    elif [ -e "$data/GameDataFile.bin" ] &&
      [ "$("$build/tests/save_file_check" "$data/GameDataFile.bin" 2>&1)" != \
        "$(python3 "$root/tests/reliability/read_save_file.py" "$data/GameDataFile.bin" 2>&1)" ]; then
      problem="a save file the readers do not agree on"
    fi
    if [ -n "$problem" ]; then
      failed=$((failed + 1))
      local keep="$findings/$(date +%Y%m%d-%H%M%S)-w$w-run$run"
      mkdir -p "$keep"
      cp "$input" "$keep/input.txt"
      cp "$log" "$keep/log.txt"
      [ -e "$data" ] && cp -a "$data" "$keep/data-after"
      { echo '#!/bin/sh'; printf '%q ' "${cmd[@]/$input/$keep/input.txt}"; echo; } >"$keep/replay.sh"
      echo "soak: FAILED: $problem in $scene (seed $seed), kept in $keep" >&2
    fi
    rm -f "$input" "$log"
    # A run ends early when a tap quits the game; the dump says how long it really played.
    local played=0
    [ -e "$dump" ] && played=$(python3 -c 'import json,sys; print(int(json.load(open(sys.argv[1]))["seconds"]))' "$dump" 2>/dev/null || echo 0)
    rm -f "$dump"
    simulated=$((simulated + played))
    run=$((run + 1))
  done
  echo "$run $simulated $failed" >"$work/worker-$w"
}

for ((w = 1; w <= workers; w++)); do worker "$w" & done
wait

read -r runs simulated failed < <(cat "$work"/worker-* | awk '{r += $1; s += $2; f += $3} END {print r, s, f}')
hours=$(awk -v s="$simulated" 'BEGIN {printf "%.1f", s / 3600}')
echo "soak: $workers workers, $runs runs over $minutes minutes, $hours simulated hours, under address and undefined-behaviour sanitizers"
if [ "$failed" -eq 0 ]; then
  echo "soak: findings: 0"
else
  echo "soak: FAILED: $failed findings, kept in $findings" >&2
  exit 1
fi
