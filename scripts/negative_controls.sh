#!/usr/bin/env bash
# Proves that the proof scripts can fail: each case plants a fault through a script's test seam
# (a save that loses a field, a reader that disagrees, a game that keeps quiet about a failed
# save, a fuzzer that does nothing or fails, a soak run that starts afresh or finds its file
# moved aside, a memory bound too low, saves whose temporaries are never flushed) and passes
# only when the script exits with an error and says why. CI runs it after the scripts
# themselves; the planted faults are in tests/reliability/planted/.
#
#   scripts/negative_controls.sh          (under a minute on two cores)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
planted="$root/tests/reliability/planted"
work=$(mktemp -d /tmp/tinytill-controls.XXXXXX)
trap 'rm -rf "$work"' EXIT
caught=0
missed=0

# control NAME EXPECTED -- ENV... COMMAND...: the command, with the environment given, must
# exit with an error and print a line that matches EXPECTED (an extended regex).
control() {
  local name=$1 expected=$2 status=0 line
  shift 3
  env "$@" >"$work/out.txt" 2>&1 || status=$?
  line=$(grep -m1 -E "$expected" "$work/out.txt" || true)
  if [ "$status" -ne 0 ] && [ -n "$line" ]; then
    caught=$((caught + 1))
    echo "negative control: $name: caught (exit $status): ${line:0:160}"
  else
    missed=$((missed + 1))
    echo "negative control: $name: MISSED (exit $status, no line like '$expected'); its output:" >&2
    tail -n 20 "$work/out.txt" >&2
  fi
}

build=${TINYTILL_BUILD:-$root/build}
cmake --build "$build" --target save_loses_a_field >/dev/null
reader="python3 $planted/disagreeing_reader.py"
control "crash test, a save that loses its last field" "the game cannot read" -- \
  TINYTILL_CRASH_PARTS=1 TINYTILL_CRASH_WRAP="env LD_PRELOAD=$build/tests/libsave_loses_a_field.so" \
  "$root/scripts/crash_test.sh" 20
control "crash test, a reader that loses a field on killed folders" "the readers differ" -- \
  TINYTILL_CRASH_PARTS=1 TINYTILL_CRASH_READER="$reader loses-a-field kills" \
  "$root/scripts/crash_test.sh" 20
control "crash test, a reader that refuses killed folders' files" "the independent reader refuses" -- \
  TINYTILL_CRASH_PARTS=1 TINYTILL_CRASH_READER="$reader refuses kills" \
  "$root/scripts/crash_test.sh" 20
control "crash test, a game that does not say its save failed" "expected one message" -- \
  TINYTILL_CRASH_PARTS=3 TINYTILL_CRASH_WRAP="$planted/quiet_game.sh" \
  "$root/scripts/crash_test.sh" 1

control "fuzz, a fuzzer that does nothing" "executions, fewer than" -- \
  TINYTILL_FUZZ_TARGET=true "$root/scripts/fuzz.sh" 2 1
control "fuzz, a fuzzer that fails" "the fuzzer exited with" -- \
  TINYTILL_FUZZ_TARGET=false "$root/scripts/fuzz.sh" 2 1
# On a new corpus only the seeds are played, whose coverage alone must not pass the gate.
control "fuzz, a fuzzer that does nothing, by its coverage" "coverage [0-9.]+ % is not above" -- \
  TINYTILL_FUZZ_TARGET=true TINYTILL_FUZZ_CORPUS="$work/corpus" "$root/scripts/fuzz.sh" 2 1

soak=(TINYTILL_SOAK_FINDINGS="$work/soak-findings" TINYTILL_SOAK_MAX_RUNS=4 TINYTILL_SOAK_RUN_SECONDS=120)
control "soak, a run that starts afresh" "lost progress" -- \
  "${soak[@]}" TINYTILL_SOAK_PLANT=fresh-start "$root/scripts/soak.sh" 1 1
control "soak, a save file moved aside" "moved aside as unreadable" -- \
  "${soak[@]}" TINYTILL_SOAK_PLANT=moved-aside "$root/scripts/soak.sh" 1 1
control "soak, a reader that loses a field" "readers do not agree" -- \
  "${soak[@]}" TINYTILL_SOAK_MAX_RUNS=2 TINYTILL_SOAK_READER="$reader loses-a-field data-1" \
  "$root/scripts/soak.sh" 1 1
control "soak, a memory bound below what a run takes" "peak memory of [0-9]+ MB, over" -- \
  "${soak[@]}" TINYTILL_SOAK_MAX_RUNS=1 TINYTILL_SOAK_MAX_RSS_MB=16 "$root/scripts/soak.sh" 1 1

control "crash states, the temporaries' fsyncs removed" "states tried, [0-9]+ distinct, [1-9][0-9]* lost" -- \
  python3 "$root/scripts/crash_states.py" --no-temp-fsync

echo "negative controls: $caught caught, $missed missed"
[ "$missed" -eq 0 ]
