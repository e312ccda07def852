#!/usr/bin/env bash
# Draws the includes between the program's top-level folders as arrows, and fails when one runs
# against the order of the layers (lowest first):
#   errors  frames  animation  input  icon  app
# A folder may include from itself and from the folders before it, never from one after it.
# Within a folder, a platform's subfolder (animation/posix, animation/win32, app/x11, app/win32,
# frames/turbojpeg, frames/wic) is included only from that same subfolder, never from the shared
# part or another platform.
# Usage: include-layers.sh [source-root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers=(errors frames animation input icon app)
platforms="animation/posix animation/win32 app/x11 app/win32 frames/turbojpeg frames/wic"
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
platform_of() {
  local p
  for p in $platforms; do case "$1" in "$p"/*) echo "$p"; return ;; esac; done
  echo ""
}

faults=0
declare -A arrows=()
while IFS=: read -r file included; do
  from=${file%%/*}
  to=${included%%/*}
  [ "$(rank "$to")" -ge 0 ] || continue  # a system or generated header
  [ "$from" = "$to" ] || arrows["$from -> $to"]=1
  if [ "$(rank "$to")" -gt "$(rank "$from")" ]; then
    echo "against the layers: $file includes $included" >&2
    faults=$((faults + 1))
  fi
  target_platform=$(platform_of "$included")
  if [ -n "$target_platform" ] && [ "$(platform_of "$file")" != "$target_platform" ]; then
    echo "outside its platform: $file includes $included" >&2
    faults=$((faults + 1))
  fi
done < <(grep -rEo '^#include "[^"]+"' "${layers[@]}" 2>/dev/null | sed 's/#include "//; s/"$//')

printf '%s\n' "${!arrows[@]}" | sort
[ "$faults" -eq 0 ] || { echo "$faults include(s) against the layers" >&2; exit 1; }
