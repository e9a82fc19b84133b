#!/usr/bin/env bash
# Builds the save file fuzzer with clang in its own build folder and runs it for a while.
# Usage: scripts/fuzz.sh [seconds]     (default 20 seconds)
# The build folder is build-fuzz/ (or $TINYTILL_FUZZ_BUILD); inputs that crash land in its
# findings/ folder, and the corpus grows in its corpus/ folder from run to run.
set -euo pipefail

seconds=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINYTILL_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$root" -B "$build" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTINYTILL_FUZZ=ON -DTINYTILL_TESTS=OFF -DTINYTILL_BENCH=OFF >/dev/null
cmake --build "$build" --target save_file_fuzz -j"$(nproc)"

corpus="$build/corpus/save_file"
findings="$build/findings"
mkdir -p "$corpus" "$findings"
# New inputs go into the first corpus folder; the seeds in the repository are only read.
"$build/fuzz/save_file_fuzz" -max_total_time="$seconds" -max_len=4096 \
  -dict="$root/fuzz/save_file.dict" -artifact_prefix="$findings/" \
  "$corpus" "$root/fuzz/corpus/save_file"
