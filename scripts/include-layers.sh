#!/usr/bin/env bash
# Draws the includes between the program's top-level folders as arrows, and fails when one runs
# against the order of the layers (lowest first):
#   errors  frames  animation  input  icon  app
# A folder may include from itself and from the folders before it, never from one after it.
# Within a folder, a platform's subfolder is included only from that same subfolder, never from
# the shared part or another platform. Every subfolder of a layer must be known here, as a
# platform's or as one of the few that are neither: a new platform cannot slip past the check.
# Usage: include-layers.sh [source-root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers=(errors frames animation input icon app)
declare -A platforms=(
  [animation/posix]=1 [animation/win32]=1 [animation/web]=1
  [app/x11]=1 [app/win32]=1 [app/web]=1
  [frames/turbojpeg]=1 [frames/wic]=1 [frames/browser]=1
)
# Subfolders shared by every platform: the pictures, the scene they are rendered from, and the
# build-time tool that embeds them.
declare -A shared_subfolders=([frames/data]=1 [frames/render]=1 [frames/tools]=1)
declare -A rank=()
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# Sets `platform` to the platform subfolder a path lies in, or to nothing for a layer's shared
# part (without a subshell: it runs for every include).
platform_of() {
  local rest=${1#*/}
  platform="${1%%/*}/${rest%%/*}"
  [ -n "${platforms[$platform]:-}" ] || platform=""
}

faults=0
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  while IFS= read -r subfolder; do
    if [ -z "${platforms[$subfolder]:-}" ] && [ -z "${shared_subfolders[$subfolder]:-}" ]; then
      echo "unknown folder: $subfolder is neither a known platform's nor a shared one" >&2
      faults=$((faults + 1))
    fi
  done < <(find "$layer" -mindepth 1 -maxdepth 1 -type d | sort)
done

declare -A arrows=()
while IFS=: read -r file included; do
  from=${file%%/*}
  to=${included%%/*}
  [ -n "${rank[$to]:-}" ] || continue  # a system or generated header
  [ "$from" = "$to" ] || arrows["$from -> $to"]=1
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "against the layers: $file includes $included" >&2
    faults=$((faults + 1))
  fi
  platform_of "$included"
  target_platform=$platform
  platform_of "$file"
  if [ -n "$target_platform" ] && [ "$platform" != "$target_platform" ]; then
    echo "outside its platform: $file includes $included" >&2
    faults=$((faults + 1))
  fi
done < <(grep -rEo '^#include "[^"]+"' "${layers[@]}" 2>/dev/null | sed 's/#include "//; s/"$//')

[ "${#arrows[@]}" -eq 0 ] || printf '%s\n' "${!arrows[@]}" | sort
[ "$faults" -eq 0 ] || { echo "$faults fault(s) against the layers" >&2; exit 1; }
