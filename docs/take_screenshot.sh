#!/usr/bin/env bash
# Takes docs/screenshot.png: the real program's window in an Xvfb of its own, captured a few
# seconds after start. Run it again whenever the frame pictures change.
# Usage: docs/take_screenshot.sh [build-directory]   (default: build)
set -euo pipefail

docs=$(cd "$(dirname "$0")" && pwd)
build=${1:-$docs/../build}
program=$build/app/vemba-kidney
[ -x "$program" ] || { echo "no program at $program: build it first (make run, or cmake --build build)" >&2; exit 1; }

scratch=$(mktemp -d)
server=""
client=""
cleanup() {
  [ -n "$client" ] && kill "$client" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A free display of our own; Xvfb writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")

"$program" &
client=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -children | awk '/"Vemba / {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the program's window did not appear" >&2; exit 1; }

# Give the start-up time to fill the frame table and show the cycle running.
sleep 4
import -window "$window" "$scratch/screenshot.png"
mv "$scratch/screenshot.png" "$docs/screenshot.png"
echo "wrote $docs/screenshot.png"
