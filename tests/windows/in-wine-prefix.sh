#!/usr/bin/env bash
# Runs a command in one of the test run's Wine prefixes (wine-prefix.sh), taken for it alone:
#   in-wine-prefix.sh LISTING COMMAND ARGUMENTS...
# with WINEPREFIX set for the command. Programs of one prefix share one Windows desktop (its
# active window, its keyboard focus), so each prefix serves one test at a time: this waits for a
# free one and locks it while the command runs. The lock stays with this script, not with what
# the command starts: the services Wine starts in a prefix keep running after it.
set -euo pipefail
listing=$1
shift
[ -s "$listing" ] || { echo "in-wine-prefix: no prefixes listed in $listing (run the wine_prefixes fixture)" >&2; exit 1; }
mapfile -t prefixes <"$listing"
busy=75
for _ in $(seq 12000); do
  for prefix in "${prefixes[@]}"; do
    status=0
    WINEPREFIX=$prefix flock --nonblock --close --conflict-exit-code "$busy" "$prefix/test.lock" "$@" || status=$?
    [ "$status" -eq "$busy" ] || exit "$status"
  done
  sleep 0.05
done
echo "in-wine-prefix: no prefix came free" >&2
exit 1
