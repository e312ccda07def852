#!/usr/bin/env bash
# Runs a command under Wine in the prefix WINEPREFIX names, with its exit status:
#   wine-run.sh PROGRAM.exe ARGUMENTS...   a Windows program
#   wine-run.sh wineboot|reg|... ARGS...  one of Wine's own programs
# The tests take a prefix of the test run first (in-wine-prefix.sh, or the harness itself).
set -euo pipefail
[ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || { echo "wine-run: WINEPREFIX names no prefix" >&2; exit 1; }
export WINEPREFIX
# Wine's own messages only when asked for. No Mono or Gecko is installed into the prefix, and
# shortcuts made in it (the installer's Start-menu entry) stay in it, out of the desktop's menus.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
exec wine "$@"
