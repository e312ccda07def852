#!/usr/bin/env bash
# Takes docs/windows-screenshot.png: the Windows program under Wine, in an Xvfb of its own the
# size of the screen the window is laid out for (1024 x 768), captured whole a few seconds after
# start, so the frame and title bar that Wine draws are in the picture. A Wine prefix is made
# for it in a temporary folder and removed afterwards.
# Usage: docs/take_windows_screenshot.sh [windows-build-directory]   (default: build-windows)
set -euo pipefail

docs=$(cd "$(dirname "$0")" && pwd)
build=${1:-$docs/../build-windows}
program=$build/app/vemba-kidney.exe
[ -f "$program" ] || { echo "no program at $program: build it first (make windows)" >&2; exit 1; }
prefix_script=$docs/../tests/windows/wine-prefix.sh
run=$docs/../tests/windows/wine-run.sh

scratch=$(mktemp -d)
server=""
client=""
cleanup() {
  [ -n "$client" ] && kill "$client" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  "$prefix_script" remove "$scratch/prefix" || true
  rm -rf "$scratch"
}
trap cleanup EXIT

"$prefix_script" create "$scratch/prefix"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")

# The script lists the prefix it made; Wine is told it by WINEPREFIX.
export WINEPREFIX=$(head -n 1 "$scratch/prefix")
"$run" "$program" &
client=$!
for _ in $(seq 200); do
  xwininfo -root -children | grep -q '"Vemba ' && break
  sleep 0.1
done
# Give the start-up time to fill the frame table and show the cycle running.
sleep 6
# Held while the screen is read, so that no frame is half put when it is taken (Wine may send a
# frame to the server in more than one piece); the server carries out what it was sent meanwhile.
kill -STOP "$client"
sleep 1
import -window root "$scratch/screenshot.png"
kill -CONT "$client"
mv "$scratch/screenshot.png" "$docs/windows-screenshot.png"
echo "wrote $docs/windows-screenshot.png"
