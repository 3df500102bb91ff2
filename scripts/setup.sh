#!/usr/bin/env bash
# setup.sh [build | package | test]
#
# Installs the Debian packages Veluma needs, when missing, for one purpose:
#   build    building and running the program (./run.sh)           (the default)
#   package  that, and making the Debian package (scripts/build-deb.sh)
#   test     that, and every test, benchmark and fuzz target (./test.sh)
# As root, or through sudo otherwise.
set -euo pipefail
purpose="${1:-build}"

# Building and running.
packages=(cmake g++ make pkg-config qt6-base-dev libsqlite3-dev
          libzip-dev            # the electoral court's candidates file is a zip
          fonts-dejavu-core fonts-liberation2 fonts-league-spartan
          qt6-translations-l10n # the toolkit's own texts in Portuguese (message boxes, file dialogs)
          qt6-wayland)          # Qt's Wayland platform, for a Wayland desktop
case "$purpose" in
  build) ;;
  package)
    packages+=(dpkg-dev file) ;; # the package's dependencies are worked out by dpkg-shlibdeps
  test)
    packages+=(dpkg-dev file)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev)
    # The report tests read the HTML pages in a real browser and the printout as PDF text.
    packages+=(chromium poppler-utils)
    # Validating the desktop entry, the AppStream data and the man pages.
    packages+=(desktop-file-utils appstream groff-base man-db)
    # A Wayland session of the tests' own (weston, headless); an X server for looking
    # at the program as a person would (README).
    packages+=(weston xvfb)
    # The desktop's accessibility bus, as a screen reader reads the program: a private
    # session bus, the at-spi registry, and Python's at-spi client.
    packages+=(dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
    # The fuzz targets: clang with libFuzzer and the sanitizer runtimes; the format check.
    packages+=(clang libclang-rt-14-dev clang-format) ;;
  *)
    echo "usage: $0 [build | package | test]" >&2
    exit 2 ;;
esac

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
