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
# 600), a run whose peak memory (resident) is over $TINYTILL_SOAK_MAX_RSS_MB (512), a save
# file the readers do not agree on, a file moved aside as unreadable (".bad") or lost progress
# (the save file gone, unlock counts lower than after the run before, or a fresh record after
# one with progress, unless the log says a grown-up cleared or took back the progress) fails
# the soak; the input file, the log, the data folder before and after and the command that
# replays it are kept in build-asan/soak-findings/. At the end it prints the runs, the
# simulated hours, the highest peak memory and the findings.
#
# For the negative controls (scripts/negative_controls.sh): $TINYTILL_SOAK_MAX_RUNS stops each
# worker after so many runs, and $TINYTILL_SOAK_PLANT plants a fault once a worker's folder
# holds progress: "fresh-start" deletes the save file before the next run, "moved-aside" moves
# it to GameDataFile.bin.bad; $TINYTILL_SOAK_READER replaces the independent reader's command.
set -euo pipefail

minutes=${1:-3}
workers=${2:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINYTILL_SOAK_BUILD:-$root/build-asan}
run_seconds=${TINYTILL_SOAK_RUN_SECONDS:-300}
hang=${TINYTILL_SOAK_HANG:-600}
max_rss_mb=${TINYTILL_SOAK_MAX_RSS_MB:-512}
max_runs=${TINYTILL_SOAK_MAX_RUNS:-0}
plant=${TINYTILL_SOAK_PLANT:-}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINYTILL_SANITIZE=ON -DTINYTILL_BENCH=OFF >/dev/null
cmake --build "$build" --target tinytill save_file_check >/dev/null

game="$build/src/tinytill"
check="$build/tests/save_file_check"
read -ra reader <<<"${TINYTILL_SOAK_READER:-python3 $root/tests/reliability/read_save_file.py}"
source "$root/scripts/progress_record.sh"
findings=${TINYTILL_SOAK_FINDINGS:-$build/soak-findings}
work=$(mktemp -d /tmp/tinytill-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
scenes=(Menu SelectMenuType CashierCounter Category2 Category3 MyScene Sample)
end=$(( $(date +%s) + minutes * 60 ))

# The record a new game saves: a folder that holds it after progress has lost that progress.
"$game" --headless --scene SelectMenuType --frames 5 --data-dir "$work/fresh" >/dev/null 2>&1
fresh_record=$("$check" "$work/fresh/GameDataFile.bin")

# The folder's save file as both readers read it; "" when there is none. Fails when they do
# not agree.
folder_record() {
  local file="$1/GameDataFile.bin" ours
  [ -e "$file" ] || { echo ""; return 0; }
  ours=$("$check" "$file" 2>&1) || return 1
  [ "$ours" = "$("${reader[@]}" "$file" 2>&1)" ] || return 1
  echo "$ours"
}

# What is wrong with a data folder after a run, if anything: $1 the folder, $2 its record
# before the run, $3 after it ("?" when the readers do not agree on it), $4 the run's log.
folder_problem() {
  local data=$1 before=$2 record_after=$3 log=$4
  if [ "$record_after" = "?" ]; then
    echo "a save file the readers do not agree on"
  elif find "$data" -name '*.bad*' 2>/dev/null | grep -q .; then
    echo "a file moved aside as unreadable: $(cd "$data" && find . -name '*.bad*' | tr '\n' ' ')"
  elif grep -qE 'Progress of .* (cleared|taken back)|Went back to the previous save' "$log"; then
    :  # a grown-up's doing: whatever the record is now, it is the one to keep
  elif [ -n "$before" ] && [ -z "$record_after" ]; then
    echo "lost progress: the save file is gone"
  elif [ -n "$before" ] && [ "$record_after" = "$fresh_record" ] && [ "$before" != "$fresh_record" ]; then
    echo "lost progress: a fresh start after '$before'"
  elif [ -n "$before" ] && ! not_behind "$before" "$record_after"; then
    echo "lost progress: unlock counts went back from '$(unlocks "$before")' to '$(unlocks "$record_after")'"
  fi
}

# Plants the fault asked for in $TINYTILL_SOAK_PLANT into a folder with progress, once.
plant_fault() {
  local data=$1 record=$2
  [ -n "$plant" ] && [ ! -e "$data/.planted" ] && [ -n "$record" ] && [ "$record" != "$fresh_record" ] ||
    return 0
  touch "$data/.planted"
  case $plant in
    fresh-start) rm -f "$data/GameDataFile.bin" ;;
    moved-aside) mv "$data/GameDataFile.bin" "$data/GameDataFile.bin.bad" ;;
    *) echo "soak: unknown fault to plant: $plant" >&2; exit 2 ;;
  esac
}

# One worker: runs until the time is up; writes its counts to $work/worker-N.
worker() {
  local w=$1 run=0 failed=0 simulated=0 peak=0 record=""
  local data="$work/data-$w"
  while [ "$(date +%s)" -lt "$end" ] && { [ "$max_runs" -eq 0 ] || [ "$run" -lt "$max_runs" ]; }; do
    plant_fault "$data" "$record"
    rm -rf "$work/before-$w" && { [ ! -e "$data" ] || cp -a "$data" "$work/before-$w"; }
    local seed=$(( w * 1000000 + run ))
    local scene=${scenes[$(( (seed * 7 + run / 2) % ${#scenes[@]} ))]}
    local input="$work/input-$w-$run.txt" log="$work/log-$w-$run.txt" dump="$work/dump-$w.json"
    python3 "$root/tests/reliability/random_touches.py" "$seed" "$run_seconds" "$scene" >"$input"
    local cmd=("$game" --headless --scene "$scene" --seed "$seed" --seconds "$run_seconds"
               --input "$input" --data-dir "$data" --dump "$dump")
    [ $((run % 2)) -eq 1 ] && cmd+=(--autoplay)
    local status=0 rss_mb
    # The peak resident memory of the run (time waits for timeout, which waits for the game).
    /usr/bin/time -f %M -o "$work/rss-$w" timeout --signal=KILL "$hang" "${cmd[@]}" \
      >/dev/null 2>"$log" || status=$?
    rss_mb=$(( $(tail -n 1 "$work/rss-$w") / 1024 ))
    [ "$rss_mb" -gt "$peak" ] && peak=$rss_mb
    local problem=""
    if [ "$status" -eq 137 ]; then problem="no end within $hang s (a hang)"
    elif [ "$status" -ne 0 ]; then problem="exit code $status"
    elif grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|Assertion .* failed' "$log"; then
      problem="a sanitizer report"
    elif [ "$rss_mb" -gt "$max_rss_mb" ]; then
      problem="a peak memory of $rss_mb MB, over $max_rss_mb MB"
    fi
    local after lost
    after=$(folder_record "$data") || after="?"
    lost=$(folder_problem "$data" "$record" "$after" "$log")
    problem=${problem:-$lost}
    [ "$after" = "?" ] || record=$after
    if [ -n "$problem" ]; then
      failed=$((failed + 1))
      local keep="$findings/$(date +%Y%m%d-%H%M%S)-w$w-run$run"
      mkdir -p "$keep"
      cp "$input" "$keep/input.txt"
      cp "$log" "$keep/log.txt"
      [ -e "$work/before-$w" ] && cp -a "$work/before-$w" "$keep/data-before"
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
  echo "$run $simulated $failed $peak" >"$work/worker-$w"
}

for ((w = 1; w <= workers; w++)); do worker "$w" & done
wait

read -r runs simulated failed peak < <(cat "$work"/worker-* |
  awk '{r += $1; s += $2; f += $3; if ($4 > p) p = $4} END {print r, s, f, p + 0}')
hours=$(awk -v s="$simulated" 'BEGIN {printf "%.1f", s / 3600}')
echo "soak: $workers workers, $runs runs over $minutes minutes, $hours simulated hours, under address and undefined-behaviour sanitizers"
echo "soak: highest peak memory of a run: $peak MB (at most $max_rss_mb MB)"
if [ "$failed" -eq 0 ]; then
  echo "soak: findings: 0"
else
  echo "soak: FAILED: $failed findings, kept in $findings" >&2
  exit 1
fi
