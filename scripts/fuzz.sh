#!/usr/bin/env bash
# Fuzzes the save file reader with libFuzzer (built with clang, address and undefined-behaviour
# sanitizers) in several workers, then prints what the run did: executions, the line coverage
# of the reader reached by the seeds alone and by the corpus the fuzzer grew, and findings.
# Usage: scripts/fuzz.sh [SECONDS] [WORKERS]      (default 20 seconds, half the cores)
#        TINYTILL_FUZZ_RUNS=N scripts/fuzz.sh     (stop after about N executions in all instead)
# The build folder is build-fuzz/ (or $TINYTILL_FUZZ_BUILD). Inputs that crash land in its
# findings/ folder, and the corpus grows in its corpus/ folder from run to run.
# It fails when the fuzzer exits with an error or finds anything, when it executed fewer inputs
# than $TINYTILL_FUZZ_MIN_RATE (500) a second per worker (about N with TINYTILL_FUZZ_RUNS), or
# when the grown corpus does not cover more than $TINYTILL_FUZZ_MIN_COVERAGE (98.5) percent of
# the reader's lines and more lines than the seeds alone: the seeds by themselves reach 95 %,
# so a gate below that would pass a fuzzer that never ran.
# $TINYTILL_FUZZ_TARGET replaces the fuzzer's command and $TINYTILL_FUZZ_CORPUS the folder the
# corpus grows in (the negative controls plant a fuzzer that does nothing on a new corpus,
# scripts/negative_controls.sh).
set -euo pipefail

seconds=${1:-20}
workers=${2:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINYTILL_FUZZ_BUILD:-$root/build-fuzz}
min_coverage=${TINYTILL_FUZZ_MIN_COVERAGE:-98.5}
min_rate=${TINYTILL_FUZZ_MIN_RATE:-500}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINYTILL_FUZZ=ON -DTINYTILL_TESTS=OFF -DTINYTILL_BENCH=OFF >/dev/null
cmake --build "$build" --target save_file_fuzz save_file_fuzz_coverage >/dev/null

corpus=${TINYTILL_FUZZ_CORPUS:-$build/corpus/save_file}
findings="$build/findings"
logs="$build/logs"
mkdir -p "$corpus" "$findings"
rm -rf "$logs" && mkdir -p "$logs"
# Only crashes, leaks, time-outs and memory blow-ups count: libFuzzer also keeps "slow" inputs,
# which a busy machine makes out of ordinary ones.
count_findings() {
  find "$findings" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l
}
found_before=$(count_findings)

limit=(-max_total_time="$seconds")
min_executions=$(( min_rate * seconds * workers ))
if [ -n "${TINYTILL_FUZZ_RUNS:-}" ]; then
  limit=(-runs=$(( TINYTILL_FUZZ_RUNS / workers )))
  min_executions=$(( TINYTILL_FUZZ_RUNS / workers * workers * 9 / 10 ))
fi
read -ra fuzzer <<<"${TINYTILL_FUZZ_TARGET:-$build/fuzz/save_file_fuzz}"
# New inputs go into the first corpus folder; the seeds in the repository are only read.
fuzzer_status=0
(cd "$logs" && "${fuzzer[@]}" "${limit[@]}" -max_len=4096 \
  -jobs="$workers" -workers="$workers" -print_final_stats=1 \
  -dict="$root/fuzz/save_file.dict" -artifact_prefix="$findings/" \
  "$corpus" "$root/fuzz/corpus/save_file" >"$logs/fuzzer.txt" 2>&1) || fuzzer_status=$?

executions=$( { cat "$logs"/fuzz-*.log 2>/dev/null || true; } |
  awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}')
found=$(( $(count_findings) - found_before ))

# Line coverage of the reader reached by the inputs in the given folders, played once through
# the counting build.
reader="$root/src/core/save_file_format.cpp"
line_coverage() {
  local profile="$build/coverage"
  rm -rf "$profile" && mkdir -p "$profile"
  LLVM_PROFILE_FILE="$profile/run.profraw" "$build/fuzz/save_file_fuzz_coverage" -runs=0 \
    "$@" >/dev/null 2>&1
  llvm-profdata merge -sparse "$profile/run.profraw" -o "$profile/run.profdata"
  llvm-cov report "$build/fuzz/save_file_fuzz_coverage" -instr-profile="$profile/run.profdata" \
    "$reader" | awk '$1 ~ /save_file_format.cpp$/ {print $(NF-3)}' | tr -d '%'
}
seeds_coverage=$(line_coverage "$root/fuzz/corpus/save_file")
coverage=$(line_coverage "$corpus" "$root/fuzz/corpus/save_file")

echo "fuzz: $workers workers, $executions executions (at least $min_executions wanted), corpus $(ls "$corpus" | wc -l) inputs"
echo "fuzz: line coverage of the save file reader (src/core/save_file_format.cpp): $coverage % (the seeds alone: $seeds_coverage %)"
echo "fuzz: findings: $found (in $findings)"
status=0
if [ "$fuzzer_status" -ne 0 ]; then
  echo "fuzz: FAILED: the fuzzer exited with $fuzzer_status; its output is in $logs" >&2
  status=1
fi
if [ "$found" -ne 0 ]; then
  echo "fuzz: FAILED: inputs that crash the reader are in $findings" >&2
  status=1
fi
if [ "$executions" -lt "$min_executions" ]; then
  echo "fuzz: FAILED: $executions executions, fewer than $min_executions" >&2
  status=1
fi
if ! awk -v c="$coverage" -v m="$min_coverage" -v s="$seeds_coverage" 'BEGIN {exit !(c > m && c > s)}'; then
  echo "fuzz: FAILED: coverage $coverage % is not above $min_coverage % and the seeds' $seeds_coverage %" >&2
  status=1
fi
exit $status
