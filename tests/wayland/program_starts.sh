#!/usr/bin/env bash
# program_starts.sh VELUMA DATABASE
#
# The program as a user starts it, in a Wayland session: from a folder of its own
# with a copy of the database, through the splash to the map screen's first
# frame (VELUMA_STARTUP_BENCH: pauses off, the end once that frame is painted).
# Fails when it crashes, hangs or never paints.
set -euo pipefail
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/veluma"
cp "$2" "$folder/veluma.db"
set +e
out="$(VELUMA_STARTUP_BENCH=1 timeout 60 "$folder/veluma" 2>"$folder/stderr")"
status=$?
set -e
echo "exit code $status, output: $out"
if [ "$status" -ne 0 ] || [ "$out" != "painted" ]; then
  echo "--- the program's errors"
  cat "$folder/stderr"
  exit 1
fi
