#!/usr/bin/env bash
# The Wine prefix of one test run: made fresh in a temporary folder before the first test that
# needs Wine, and removed after the last (ctest fixture). The user's own ~/.wine is never used.
#   wine-prefix.sh create RECORD   makes the prefix and writes its path into the file RECORD
#   wine-prefix.sh remove RECORD   ends its Wine processes and X server, and removes it
#
# The prefix's Wine processes stay up for the whole run (a persistent wineserver), so that a test
# does not pay for starting them. Among them is the desktop process (explorer.exe /desktop), which
# serves every program of the prefix: it gets an X server of its own for the run, since each test
# ends its own X server when it ends, and the desktop process would end with it.
set -euo pipefail
action=$1
record=$2
here=$(cd "$(dirname "$0")" && pwd)
pattern="${TMPDIR:-/tmp}/vemba-wine."

# Waits until the desktop process of this prefix runs.
desktop_running() {
  local process
  for process in /proc/[0-9]*; do
    { tr '\0' ' ' <"$process/cmdline" | grep -q 'explorer.exe /desktop'; } 2>/dev/null || continue
    { tr '\0' '\n' <"$process/environ" | grep -qx "WINEPREFIX=$prefix"; } 2>/dev/null && return 0
  done
  return 1
}

case "$action" in
  create)
    prefix=$(mktemp -d "${pattern}XXXXXX")
    printf '%s\n' "$prefix" >"$record"
    export WINEPREFIX=$prefix
    started=$(date +%s%N)

    # The desktop's X server, detached from this script so that it outlives it.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nocursor -s 0 -dpms \
      3>"$prefix/desktop-display" </dev/null >/dev/null 2>&1 &
    echo $! >"$prefix/desktop-xvfb.pid"
    for _ in $(seq 200); do [ -s "$prefix/desktop-display" ] && break; sleep 0.05; done
    [ -s "$prefix/desktop-display" ] || { echo "wine-prefix: the desktop's Xvfb did not start" >&2; exit 1; }
    desktop=:$(head -n 1 "$prefix/desktop-display")

    # Wine's processes that stay up write into a log in the prefix, never into the output of
    # this script, which would then stay open after it ends.
    log=$prefix/wine.log
    wineserver -p </dev/null >>"$log" 2>&1
    # Making the prefix starts its desktop process, on the desktop's X server.
    DISPLAY=$desktop "$here/wine-run.sh" "$record" wineboot --init </dev/null >>"$log" 2>&1 ||
      { cat "$log" >&2; exit 1; }
    # With no window manager on the tests' X servers, Wine draws the frame and the title bar
    # itself, as Windows does.
    "$here/wine-run.sh" "$record" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    for _ in $(seq 200); do desktop_running && break; sleep 0.05; done
    # Making the prefix does not always leave its desktop process running (seen on a busy
    # machine): then it is started here, detached like the X server.
    if ! desktop_running; then
      DISPLAY=$desktop setsid "$here/wine-run.sh" "$record" explorer.exe /desktop </dev/null >>"$log" 2>&1 &
      for _ in $(seq 1200); do desktop_running && break; sleep 0.05; done
    fi
    desktop_running || { cat "$log" >&2; echo "wine-prefix: the desktop process did not start" >&2; exit 1; }
    echo "Wine prefix $prefix made in $(( ($(date +%s%N) - started) / 1000000 )) ms"
    ;;
  remove)
    [ -f "$record" ] || exit 0
    prefix=$(cat "$record")
    # Only ever a folder this script made: the record is a file anyone could have written.
    case "$prefix" in
      "$pattern"??????) ;;
      *) echo "wine-prefix: not a prefix of the tests: '$prefix'" >&2; exit 1 ;;
    esac
    if [ -d "$prefix" ]; then
      WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
      [ -s "$prefix/desktop-xvfb.pid" ] && kill "$(cat "$prefix/desktop-xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf -- "$prefix"
    rm -f -- "$record"
    ;;
  *)
    echo "usage: wine-prefix.sh create|remove RECORD" >&2
    exit 2
    ;;
esac
