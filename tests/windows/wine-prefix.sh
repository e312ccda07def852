#!/usr/bin/env bash
# The Wine prefix of one test run: made fresh in a temporary folder before the first test that
# needs Wine, and removed after the last (ctest fixture). The user's own ~/.wine is never used.
#   wine-prefix.sh create RECORD   makes the prefix and writes its path into the file RECORD
#   wine-prefix.sh remove RECORD   ends its Wine processes and X server, and removes it
#
# The prefix's wineserver stays up for the whole run (persistent), so that a test does not pay
# for starting it. Making the prefix starts Wine's desktop process (explorer.exe /desktop), which
# wants an X server: it gets one of its own, since each test ends its own X server when it ends.
# That desktop process ends by itself a moment after the prefix is made, once no program uses it;
# each real-window test starts the desktop process of its own X server (WindowsSession).
set -euo pipefail
action=$1
record=$2
here=$(cd "$(dirname "$0")" && pwd)
pattern="${TMPDIR:-/tmp}/vemba-wine."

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
