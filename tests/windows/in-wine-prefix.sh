#!/usr/bin/env bash
# Runs a command in one of the test run's Wine prefixes (wine-prefix.sh), taken for it alone:
#   in-wine-prefix.sh LISTING COMMAND ARGUMENTS...
# with WINEPREFIX set for the command. Programs of one prefix share one Windows desktop (its
# active window, its keyboard focus), so each prefix serves one test at a time: this waits for a
# free one and locks it. The lock's descriptor goes to the command and to whatever it starts:
# a program that wants a desktop has Wine start the prefix's desktop process, which outlives it
# for a while, bound to the program's display (or to none); the prefix is free again only once
# that has ended too. (The services Wine keeps running in a prefix were started when the prefix
# was made, without the lock.)
set -euo pipefail
listing=$1
shift
[ -s "$listing" ] || { echo "in-wine-prefix: no prefixes listed in $listing (run the wine_prefixes fixture)" >&2; exit 1; }
mapfile -t prefixes <"$listing"
busy=75
for _ in $(seq 12000); do
  for prefix in "${prefixes[@]}"; do
    status=0
    WINEPREFIX=$prefix flock --nonblock --conflict-exit-code "$busy" "$prefix/test.lock" "$@" || status=$?
    [ "$status" -eq "$busy" ] || exit "$status"
  done
  sleep 0.05
done
echo "in-wine-prefix: no prefix came free" >&2
exit 1
