#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test twice: a normal
# build with warnings as errors, and a build with AddressSanitizer and
# UndefinedBehaviorSanitizer. Both must pass. Then runs every fuzz target for a
# few seconds.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh test
jobs="$(nproc)"

echo "== Formatting (clang-format, .clang-format)"
bash scripts/check-format.sh

echo "== Build and test (build-test/)"
# Optimised a step less than a release (-O1): a fifth less compiling, and the
# tests run at much the same speed. The benchmarks are measured in a build of
# their own (README).
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -DNDEBUG" -DVELUMA_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
echo "   (${SECONDS} s so far)"

echo "== Build and test with ASan + UBSan (build-asan/)"
# The sanitizer and fuzz builds compile their sources in batches (unity build):
# the first build has already checked that each file stands on its own.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELUMA_WERROR=ON -DVELUMA_SANITIZE=ON \
  -DVELUMA_BENCH=OFF -DVELUMA_TOOLS=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Qt's Wayland platform loads Mesa's EGL driver for OpenGL surfaces, which the program
# never makes (its windows are drawn in shared memory); the driver keeps an allocation
# past its own unloading, where no suppression can name it. The sanitizer run goes
# without that integration.
QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
echo "   (${SECONDS} s so far)"

echo "== Fuzz every reader of outside bytes for a few seconds each (build-fuzz/, clang)"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DVELUMA_FUZZ=ON -DVELUMA_TESTS=OFF -DVELUMA_BENCH=OFF -DVELUMA_TOOLS=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-fuzz --target fuzzers -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
echo "   (${SECONDS} s in all)"
