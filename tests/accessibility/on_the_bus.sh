#!/usr/bin/env bash
# on_the_bus.sh VELUMA DATABASE
#
# The program as a screen reader finds it on the desktop's accessibility bus
# (at-spi): a session bus of its own (dbus-run-session), the accessibility bus
# and its registry (at-spi-bus-launcher), an X server without a screen (Xvfb),
# the program started from a folder of its own with a copy of the database, and
# read_tree.py reading what the program shows there: the 27 units of the map and
# the menu's buttons, by name. Exit 77 (skipped) where those tools are missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher="$l" && break
done
python=/usr/bin/python3 # the system's, which has the at-spi bindings
if [ -z "$launcher" ] || ! command -v dbus-run-session >/dev/null || ! command -v Xvfb >/dev/null ||
   ! "$python" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" 2>/dev/null; then
  echo "at-spi2-core, dbus-run-session, Xvfb or Python's at-spi bindings are missing: skipped"
  exit 77
fi

# Everything below runs on a session bus of its own, which ends with it.
if [ -z "${VELUMA_PRIVATE_BUS:-}" ]; then
  VELUMA_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

folder="$(mktemp -d)"
chmod 700 "$folder"
export XDG_RUNTIME_DIR="$folder/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$folder/program"
cp "$1" "$folder/program/veluma"
cp "$2" "$folder/program/veluma.db"
pids=()
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$folder"
}
trap finish EXIT

"$launcher" --launch-immediately 2>"$folder/launcher.log" &
pids+=($!)

# The X server picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$folder/display" ] && break
  sleep 0.05
done
if [ ! -s "$folder/display" ]; then
  echo "Xvfb did not start:"
  cat "$folder/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$folder/display")" QT_QPA_PLATFORM=xcb
# The toolkit joins the accessibility bus even when no screen reader has asked it to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$folder/program/veluma" 2>"$folder/veluma.log" &
pids+=($!)

set +e
"$python" "$here/read_tree.py"
status=$?
set -e
if [ "$status" -ne 0 ]; then
  echo "--- the program's errors"
  cat "$folder/veluma.log"
  echo "--- the bus launcher's"
  cat "$folder/launcher.log"
fi
exit "$status"
