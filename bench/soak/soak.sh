#!/usr/bin/env bash
# Runs the soak (vemba_soak) on each platform asked for, in the harness's settings for it that the
# build wrote: linux, wine or browser, or all three side by side. Each platform's output goes to
# BUILD/soak/<platform>.log and, its lines marked with the platform, to this script's output.
# Under Wine the soak has a fresh prefix of its own, removed after it.
#   soak.sh BUILD MINUTES PLATFORM [ACTIONS_PER_SECOND]
set -euo pipefail
build=$(cd "$1" && pwd)
minutes=$2
platform=$3
actions=${4:-300}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

case "$platform" in
  all) platforms=(linux wine browser) ;;
  linux | wine | browser) platforms=("$platform") ;;
  *) echo "soak: no platform '$platform' (linux, wine, browser or all)" >&2; exit 2 ;;
esac
mkdir -p "$build/soak"

soak_one() {
  local platform=$1
  local settings=$build/tests/platforms/$platform.conf
  local log=$build/soak/$platform.log
  [ -f "$settings" ] || { echo "soak: $settings is missing: this build does not make the $platform program" >&2; return 1; }
  local listing=""
  if [ "$platform" = wine ]; then
    listing=$build/soak/wine-prefixes
    "$source_dir/tests/windows/wine-prefix.sh" create "$listing" 1 "$build/tests/windows/wine-prefix-kept" >/dev/null
    sed "s|^wine_prefixes=.*|wine_prefixes=$listing|" "$settings" >"$build/soak/wine.conf"
    settings=$build/soak/wine.conf
  fi
  local status=0
  : >"$log"
  VEMBA_TEST_PLATFORM=$settings "$build/bench/soak/vemba_soak" "$minutes" "$actions" >"$log" 2>&1 &
  local soak=$!
  tail -n +1 -f --pid="$soak" "$log" | sed -u "s/^/[$platform] /" &
  wait "$soak" || status=$?
  wait
  [ -z "$listing" ] || "$source_dir/tests/windows/wine-prefix.sh" remove "$listing"
  return "$status"
}

running=()
for p in "${platforms[@]}"; do
  soak_one "$p" &
  running+=($!)
done
failed=()
for i in "${!platforms[@]}"; do
  wait "${running[$i]}" || failed+=("${platforms[$i]}")
done
echo
for p in "${platforms[@]}"; do echo "$p: $(tail -n 1 "$build/soak/$p.log") (log: $build/soak/$p.log)"; done
[ ${#failed[@]} -eq 0 ] || { echo "soak failed on: ${failed[*]}"; exit 1; }
