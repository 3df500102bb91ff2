#!/usr/bin/env bash
# under_weston.sh COMMAND [ARG...]
#
# Runs COMMAND inside a Wayland session of its own: weston's headless backend
# with the pixman renderer (no graphics card needed), on a socket in a fresh
# runtime folder, as a KDE Plasma or GNOME Wayland session would be seen by a Qt
# program (QT_QPA_PLATFORM=wayland). weston ends with the command; the exit code
# is the command's. WESTON_FLAGS adds flags (e.g. --debug for weston-screenshooter).
# Exit 77 (skipped) where weston is not installed.
set -euo pipefail
if ! command -v weston >/dev/null; then
  echo "weston is not installed: skipped"
  exit 77
fi
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
socket=wayland-veluma
# shellcheck disable=SC2086
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1280 --height=800 \
  --idle-time=0 --log="$runtime/weston.log" ${WESTON_FLAGS:-} &
weston_pid=$!
finish() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap finish EXIT
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston did not start:"
  cat "$runtime/weston.log" || true
  exit 1
fi
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
# The headless compositor has no seat (no keyboard, no pointer). Qt 6.4's Wayland
# input-method context then reads a missing input device when a focused text field
# draws its cursor, and crashes; a desktop session always has a seat. No input
# method is asked for here.
export QT_IM_MODULE=none
unset DISPLAY
set +e
"$@"
status=$?
set -e
[ "$status" -eq 0 ] || { echo "--- weston's log"; cat "$runtime/weston.log"; }
exit "$status"
