#!/usr/bin/env bash
# deb_package.sh BUILD_DIR VERSION FILE_LIST SETUP_SCRIPT
#
# Builds the Debian package from the build with cpack and checks it against hand-
# written expectations: its name, its control fields, its dependencies (the shared
# libraries the program links, and every font package the set-up script installs),
# its files with their owners and permissions, its compressed files made as
# Debian's tools make them (gzip -9 -n: best compression, no name, no time stamp),
# and no documentation over 4 KiB left uncompressed.
set -euo pipefail
build=$1 version=$2 file_list=$3 setup=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$tmp/veluma_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$tmp")"

dpkg-deb -I "$deb" >"$tmp/info"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = veluma ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
grep -q "^ Description: map of Brazil's federative units" "$tmp/info" || fail "Description: $(field Description)"

# Dependencies: package names without their version bounds.
depends=$(field Depends | tr ',' '\n' | sed -E 's/^ *//; s/ .*//' | sort -u)
fonts=$(grep -o 'fonts-[a-z0-9.+-]*' "$setup" | sort -u)
[ -n "$fonts" ] || fail "no font package in $setup"
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsqlite3-0 libzip4 qt6-translations-l10n $fonts; do
  grep -qx "$p" <<<"$depends" || fail "Depends lacks $p: $(field Depends)"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

# Files: exactly the installed ones under /usr, the executable 0755, the rest 0644,
# all owned by root.
dpkg-deb -c "$deb" >"$tmp/contents"
diff -u <(grep -v '^#' "$file_list" | sed 's|^|usr/|' | sort) \
        <(grep -v '^d' "$tmp/contents" | awk '{print $6}' | sed 's|^\./||' | sort) \
  || fail "package files differ from $file_list"
while read -r mode owner _ _ _ path; do
  want=-rw-r--r--
  [ "$path" = ./usr/bin/veluma ] && want=-rwxr-xr-x
  [ "${mode:0:1}" = d ] && want=drwxr-xr-x
  [ "$mode" = "$want" ] || fail "$path: $mode, expected $want"
  [ "$owner" = root/root ] || fail "$path: owned by $owner"
done <"$tmp/contents"

dpkg-deb -x "$deb" "$tmp/root"
gzipped=0
while IFS= read -r -d '' gz; do
  gzipped=$((gzipped + 1))
  # Header bytes: 3 the flags (8: a file name follows), 4-7 the time stamp, 8 the extra flags (2: best).
  read -r flags t0 t1 t2 t3 extra < <(od -An -tu1 -j3 -N6 "$gz")
  [ $((flags & 8)) -eq 0 ] || fail "${gz#"$tmp/root"} carries a file name"
  [ "$t0$t1$t2$t3" = 0000 ] || fail "${gz#"$tmp/root"} carries a time stamp"
  [ "$extra" = 2 ] || fail "${gz#"$tmp/root"} is not compressed best"
  gzip -t "$gz" || fail "${gz#"$tmp/root"} is not whole"
done < <(find "$tmp/root" -name '*.gz' -print0)
[ "$gzipped" -eq "$(grep -c '\.gz$' "$file_list")" ] || fail "$gzipped compressed files, $file_list names $(grep -c '\.gz$' "$file_list")"
# Documentation over 4 KiB goes in compressed, as Debian's tools do it (the copyright file stays as it is).
big=$(find "$tmp/root/usr/share/doc" -type f ! -name copyright ! -name '*.gz' -size +4k)
[ -z "$big" ] || fail "uncompressed documentation over 4 KiB: $big"
echo "package $(basename "$deb"): all checks passed"
