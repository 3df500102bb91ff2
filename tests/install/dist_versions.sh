#!/usr/bin/env bash
# dist_versions.sh SOURCE_DIR VERSION
#
# The program's version is written in the build and again in the files that go
# with the package: the newest release of the AppStream data, the newest entry of
# the package changelog and the headers of the man pages, in English and in
# Portuguese, must all name it.
set -euo pipefail
src=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

release=$(grep -o '<release version="[^"]*"' "$src/dist/com.example.Veluma.metainfo.xml" | head -n1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "newest AppStream release is '$release', the program is $version"
entry=$(head -n1 "$src/dist/changelog")
[ "$entry" = "veluma ($version) unstable; urgency=medium" ] || fail "newest changelog entry: $entry"
for page in "$src/dist/veluma.1" "$src/dist/pt_BR/veluma.1"; do
  grep -q "^\.TH VELUMA 1 \"[^\"]*\" \"Veluma $version\"" "$page" || fail "man page header of $page: $(head -n1 "$page")"
done
echo "versions: all name $version"
