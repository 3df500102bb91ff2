#!/usr/bin/env bash
# Runs every fuzz target long: $1 seconds each (default 600), from its seeds and what
# earlier runs found (kept in build-fuzz/, never in the repository). Prints each
# target's executions per second and total executions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DVELUMA_FUZZ=ON -DVELUMA_TESTS=OFF -DVELUMA_BENCH=OFF -DVELUMA_TOOLS=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j"$(nproc)"
for f in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name="${f##*/fuzz_}"
  mkdir -p "build-fuzz/tests/fuzz/found/$name"
  log="build-fuzz/tests/fuzz/$name.log"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    "$f" -max_total_time="$seconds" -seed=1 -rss_limit_mb=2048 -print_final_stats=1 \
    "build-fuzz/tests/fuzz/found/$name" "tests/fuzz/corpus/$name" >"$log" 2>&1 || { echo "$name: FAILED, see $log"; continue; }
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  speed=$(grep -o 'exec/s: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  echo "$name: $runs executions, $speed per second"
done
