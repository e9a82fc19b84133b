#!/usr/bin/env bash
# Fuzzes the save file reader with libFuzzer (built with clang, address and undefined-behaviour
# sanitizers) in several workers, then prints what the run did: executions, the line coverage
# of the reader reached by the corpus, and findings.
# Usage: scripts/fuzz.sh [SECONDS] [WORKERS]      (default 20 seconds, half the cores)
#        TINYTILL_FUZZ_RUNS=N scripts/fuzz.sh     (stop after about N executions in all instead)
# The build folder is build-fuzz/ (or $TINYTILL_FUZZ_BUILD). Inputs that crash land in its
# findings/ folder, and the corpus grows in its corpus/ folder from run to run. Fails when the
# run finds anything or the coverage is at or below $TINYTILL_FUZZ_MIN_COVERAGE (95) percent.
set -euo pipefail

seconds=${1:-20}
workers=${2:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINYTILL_FUZZ_BUILD:-$root/build-fuzz}
min_coverage=${TINYTILL_FUZZ_MIN_COVERAGE:-95}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINYTILL_FUZZ=ON -DTINYTILL_TESTS=OFF -DTINYTILL_BENCH=OFF >/dev/null
cmake --build "$build" --target save_file_fuzz save_file_fuzz_coverage >/dev/null

corpus="$build/corpus/save_file"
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
if [ -n "${TINYTILL_FUZZ_RUNS:-}" ]; then
  limit=(-runs=$(( TINYTILL_FUZZ_RUNS / workers )))
fi
# New inputs go into the first corpus folder; the seeds in the repository are only read.
(cd "$logs" && "$build/fuzz/save_file_fuzz" "${limit[@]}" -max_len=4096 \
  -jobs="$workers" -workers="$workers" -print_final_stats=1 \
  -dict="$root/fuzz/save_file.dict" -artifact_prefix="$findings/" \
  "$corpus" "$root/fuzz/corpus/save_file" >/dev/null 2>&1) || true

executions=$(cat "$logs"/fuzz-*.log | awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}')
found=$(( $(count_findings) - found_before ))

# Line coverage: the corpus (seeds and what the run added) played once through the counting
# build.
profile="$build/coverage"
rm -rf "$profile" && mkdir -p "$profile"
LLVM_PROFILE_FILE="$profile/run.profraw" "$build/fuzz/save_file_fuzz_coverage" -runs=0 \
  "$corpus" "$root/fuzz/corpus/save_file" >/dev/null 2>&1
llvm-profdata merge -sparse "$profile/run.profraw" -o "$profile/run.profdata"
reader="$root/src/core/save_file_format.cpp"
coverage=$(llvm-cov report "$build/fuzz/save_file_fuzz_coverage" -instr-profile="$profile/run.profdata" \
  "$reader" | awk '$1 ~ /save_file_format.cpp$/ {print $(NF-3)}' | tr -d '%')

echo "fuzz: $workers workers, $executions executions, corpus $(ls "$corpus" | wc -l) inputs"
echo "fuzz: line coverage of the save file reader (src/core/save_file_format.cpp): $coverage %"
echo "fuzz: findings: $found (in $findings)"
status=0
if [ "$found" -ne 0 ]; then
  echo "fuzz: FAILED: inputs that crash the reader are in $findings" >&2
  status=1
fi
if ! awk -v c="$coverage" -v m="$min_coverage" 'BEGIN {exit !(c > m)}'; then
  echo "fuzz: FAILED: coverage $coverage % is not above $min_coverage %" >&2
  status=1
fi
exit $status
