#!/usr/bin/env bash
# Installs the Debian packages Veluma needs to build, run and test, when missing.
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core fonts-liberation2 fonts-league-spartan
          poppler-utils
          chromium) # the report test reads the editor's HTML report in a real browser
# Validating the desktop entry and AppStream data, and making the Debian package.
packages+=(desktop-file-utils appstream dpkg-dev file)
# The toolkit's own texts in Portuguese (message boxes, file dialogs).
packages+=(qt6-translations-l10n)
# A Wayland session of the tests' own (weston, headless) and Qt's Wayland platform.
packages+=(weston qt6-wayland)
# An X server for looking at the program as a person would (README).
packages+=(xvfb)
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
