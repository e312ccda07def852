#!/usr/bin/env bash
# Runs a command under Wine in the test run's prefix (wine-prefix.sh), with its exit status:
#   wine-run.sh RECORD PROGRAM.exe ARGUMENTS...   a Windows program
#   wine-run.sh RECORD wineboot|reg|... ARGS...  one of Wine's own programs
set -euo pipefail
record=$1
shift
[ -s "$record" ] || { echo "wine-run: no Wine prefix recorded in $record (run the wine_prefix fixture)" >&2; exit 1; }
WINEPREFIX=$(cat "$record")
export WINEPREFIX
# Wine's own messages only when asked for. No Mono or Gecko is installed into the prefix, and
# shortcuts made in it (the installer's Start-menu entry) stay in it, out of the desktop's menus.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
exec wine "$@"
