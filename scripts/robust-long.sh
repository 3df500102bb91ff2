#!/usr/bin/env bash
# The long runs of the robustness checks: every fuzz target for $1 seconds (default
# 600), then 200 kills during each kind of write (VELUMA_KILLS to change it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/fuzz-long.sh "${1:-600}"
cmake --build build-test --target robustness_test_kill_during_write -j"$(nproc)"
VELUMA_KILLS="${VELUMA_KILLS:-200}" build-test/tests/robustness_test_kill_during_write
