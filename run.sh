#!/usr/bin/env bash
# Installs what is missing, builds Veluma and starts it with its shipped database.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUMA_TESTS=OFF -DVELUMA_BENCH=OFF >/dev/null
cmake --build build --target veluma veluma_db -j"$(nproc)"
exec ./build/veluma "$@"
