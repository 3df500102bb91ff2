#!/usr/bin/env bash
# Builds the Debian package build-deb/veluma_<version>_<arch>.deb: a release build
# with Debian's hardening flags, without the tests, benchmarks and picture generators.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DVELUMA_TESTS=OFF -DVELUMA_BENCH=OFF -DVELUMA_TOOLS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb --target deb -j"$(nproc)"
ls build-deb/veluma_*.deb
