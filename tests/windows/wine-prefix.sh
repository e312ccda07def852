#!/usr/bin/env bash
# The Wine prefix of one test run: made fresh in a temporary folder before the first test that
# needs Wine, and removed after the last (ctest fixture). The user's own ~/.wine is never used.
#   wine-prefix.sh create RECORD   makes the prefix and writes its path into the file RECORD
#   wine-prefix.sh remove RECORD   ends its Wine processes and removes it
set -euo pipefail
action=$1
record=$2
here=$(cd "$(dirname "$0")" && pwd)
pattern="${TMPDIR:-/tmp}/vemba-wine."

case "$action" in
  create)
    prefix=$(mktemp -d "${pattern}XXXXXX")
    printf '%s\n' "$prefix" >"$record"
    started=$(date +%s%N)
    # No display: the prefix is made without any window.
    env -u DISPLAY "$here/wine-run.sh" "$record" wineboot --init
    # With no window manager on the tests' X servers, Wine draws the frame and the title bar
    # itself, as Windows does.
    "$here/wine-run.sh" "$record" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    WINEPREFIX=$prefix wineserver -w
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
    [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -rf -- "$prefix"
    rm -f -- "$record"
    ;;
  *)
    echo "usage: wine-prefix.sh create|remove RECORD" >&2
    exit 2
    ;;
esac
