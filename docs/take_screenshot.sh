#!/usr/bin/env bash
# Takes a screenshot of the real program in an Xvfb of its own, a few seconds after its start.
#   docs/take_screenshot.sh [build-directory]
#       the window alone, with no window manager: docs/screenshot.png
#   docs/take_screenshot.sh build-directory window-manager-command...
#       the whole 1024 x 768 screen with the window framed by that window manager (for example
#       `dbus-run-session -- xfwm4 --compositor=off`): docs/screenshot-desktop.png
# Run it again whenever the frame pictures or the window change.
set -euo pipefail

docs=$(cd "$(dirname "$0")" && pwd)
build=${1:-$docs/../build}
shift || true
program=$build/app/vemba-kidney
[ -x "$program" ] || { echo "no program at $program: build it first (make run, or cmake --build build)" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

screen=1280x1024x24
output=$docs/screenshot.png
[ $# -gt 0 ] && { screen=1024x768x24; output=$docs/screenshot-desktop.png; }

# A free display of our own; Xvfb writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")

if [ $# -gt 0 ]; then
  HOME=$scratch XDG_CONFIG_HOME=$scratch/config "$@" >"$scratch/window-manager.log" 2>&1 &
  sleep 0.1
  pids+=($!)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
fi

# No session bus to start for the program: that would outlive the screenshot.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$program" &
pids+=($!)
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree | awk '/"Vemba / {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the program's window did not appear" >&2; exit 1; }

# Give the start-up time to fill the frame table and show the cycle running.
sleep 4
if [ $# -gt 0 ]; then
  import -window root "$scratch/screenshot.png"
else
  import -window "$window" "$scratch/screenshot.png"
fi
mv "$scratch/screenshot.png" "$output"
echo "wrote $output"
