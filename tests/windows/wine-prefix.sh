#!/usr/bin/env bash
# The Wine prefixes of one test run: made fresh in a temporary folder before the first test that
# needs Wine, and removed after the last (ctest fixture). The user's own ~/.wine is never used.
#   wine-prefix.sh create LISTING COUNT [KEPT]   makes COUNT prefixes and lists their paths in LISTING
#   wine-prefix.sh remove LISTING                ends their Wine processes and removes them
#
# A prefix serves one test at a time (in-wine-prefix.sh, and the real-window harness, take one by
# locking it), so COUNT of them let as many Wine tests run side by side. The first is made by
# Wine itself, the others are copies of it, made while its server is down so that its registry
# is whole on disk. Wine takes a good 20 s to make one: the folder KEPT, if given, keeps a copy
# of a prefix as Wine made it, untouched by any test, which later runs copy instead while the same
# Wine and the same making steps (this script) would make it again. Each prefix's wineserver then
# stays up for the whole run (persistent), so that a test does not pay for starting it. Making a prefix starts Wine's desktop process, which
# wants an X server: it gets one of its own for that moment.
set -euo pipefail
action=$1
listing=$2
pattern="${TMPDIR:-/tmp}/vemba-wine."
here=$(cd "$(dirname "$0")" && pwd)

case "$action" in
  create)
    count=${3:-1}
    kept=${4:-}
    started=$(date +%s%N)
    first=$(mktemp -d "${pattern}XXXXXX")
    printf '%s\n' "$first" >"$listing"
    export WINEPREFIX=$first
    made_by="$(wine --version 2>/dev/null) $(sha256sum <"$0")"
    if [ -n "$kept" ] && [ "$(cat "$kept/made-by" 2>/dev/null)" = "$made_by" ]; then
      cp -a "$kept/prefix/." "$first/"
    else
      # Wine's processes that stay up write into a log in the prefix, never into the output of
      # this script, which would then stay open after it ends.
      log=$first/wine.log

      # The desktop's X server for the making, detached from this script.
      setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -nocursor -s 0 -dpms \
        3>"$first/desktop-display" </dev/null >/dev/null 2>&1 &
      xvfb=$!
      for _ in $(seq 200); do [ -s "$first/desktop-display" ] && break; sleep 0.05; done
      [ -s "$first/desktop-display" ] || { echo "wine-prefix: the desktop's Xvfb did not start" >&2; exit 1; }
      desktop=:$(head -n 1 "$first/desktop-display")
      DISPLAY=$desktop "$here/wine-run.sh" wineboot --init </dev/null >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
      # With no window manager on the tests' X servers, Wine is the desktop's window manager
      # itself, as a Wine set up for a session without one is: it draws the frame and the title
      # bar, as Windows does, and hands the X keyboard focus to the window Windows activates (a
      # window left to a manager, "managed", would get it from nothing there, and the keys would
      # reach it only with the pointer over it).
      "$here/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
      "$here/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
      # Down, so that everything is on disk; its desktop process ends with it.
      wineserver -k 2>/dev/null || true
      wineserver -w 2>/dev/null || true
      kill "$xvfb" 2>/dev/null || true
      rm -f "$first/desktop-display"
      if [ -n "$kept" ]; then
        # Put in place whole or not at all, should this run be cut short.
        rm -rf -- "$kept.new"
        mkdir -p "$kept.new/prefix"
        cp -a "$first/." "$kept.new/prefix/"
        printf '%s\n' "$made_by" >"$kept.new/made-by"
        rm -rf -- "$kept"
        mv -- "$kept.new" "$kept"
      fi
    fi

    for _ in $(seq 2 "$count"); do
      copy=$(mktemp -d "${pattern}XXXXXX")
      cp -a "$first/." "$copy/"
      printf '%s\n' "$copy" >>"$listing"
    done
    # The prefixes' servers and services start side by side: each prefix is a Wine of its own.
    starting=()
    while read -r prefix; do
      (
        WINEPREFIX=$prefix wineserver -p </dev/null >>"$prefix/wine.log" 2>&1
        # The prefix's services start with its first program: here, rather than in a test's
        # time, and without a test's lock on the prefix, which they would keep (in-wine-prefix.sh).
        WINEPREFIX=$prefix "$here/wine-run.sh" cmd /c exit </dev/null >>"$prefix/wine.log" 2>&1
      ) &
      starting+=($!)
    done <"$listing"
    for pid in "${starting[@]}"; do wait "$pid"; done
    echo "$count Wine prefixes made in $(( ($(date +%s%N) - started) / 1000000 )) ms"
    ;;
  remove)
    [ -f "$listing" ] || exit 0
    while read -r prefix; do
      # Only ever a folder this script made: the listing is a file anyone could have written.
      case "$prefix" in
        "$pattern"??????) ;;
        *) echo "wine-prefix: not a prefix of the tests: '$prefix'" >&2; continue ;;
      esac
      [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
      rm -rf -- "$prefix"
    done <"$listing"
    rm -f -- "$listing"
    ;;
  *)
    echo "usage: wine-prefix.sh create LISTING COUNT | remove LISTING" >&2
    exit 2
    ;;
esac
