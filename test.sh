#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds every test, benchmark
# and generator with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as
# errors, and runs every test. Then runs every fuzz target for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh test
jobs="$(nproc)"

echo "== Formatting (clang-format, .clang-format)"
bash scripts/check-format.sh

echo "== Build and test with ASan + UBSan (build-test/)"
# One build for every test, benchmark and generator, with warnings as errors, in
# which every test runs under AddressSanitizer and UndefinedBehaviorSanitizer.
# Its sources are compiled in batches (unity build); a build of your own
# (./run.sh, or cmake as usual) compiles each file on its own.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELUMA_WERROR=ON \
  -DVELUMA_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-test -j"$jobs"
# Qt's Wayland platform loads Mesa's EGL driver for OpenGL surfaces, which the program
# never makes (its windows are drawn in shared memory); the driver keeps an allocation
# past its own unloading, where no suppression can name it. The sanitizer run goes
# without that integration.
QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-test --output-on-failure -j"$jobs"
echo "   (${SECONDS} s so far)"

echo "== Fuzz every reader of outside bytes for a few seconds each (build-fuzz/, clang)"
# File by file, with the other compiler: every source of the core library has to
# compile on its own.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DVELUMA_FUZZ=ON -DVELUMA_TESTS=OFF -DVELUMA_BENCH=OFF -DVELUMA_TOOLS=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
echo "   (${SECONDS} s in all)"
