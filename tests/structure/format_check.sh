#!/usr/bin/env bash
# The format check itself: a tree whose only file is formatted passes, and the
# same tree with one mis-formatted line planted fails and names that file.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
printf 'int f() {\n    return 1;\n}\n' >"$tree/good.cpp"
bash "$check" "$tree" >/dev/null || { echo "a formatted tree was refused"; exit 1; }
printf 'int  g( ){return 2;}\n' >"$tree/planted.cpp"
if out="$(bash "$check" "$tree")"; then
  echo "the planted line was not found"
  exit 1
fi
grep -qx "not formatted: planted.cpp" <<<"$out" || { echo "unexpected report: $out"; exit 1; }
echo "the planted line was found"
