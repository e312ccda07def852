#!/usr/bin/env bash
# Installs the Debian packages that one or more purposes need, and only those that are missing:
#   run      build and run the program
#   test     the tests (real windows on Xvfb, under the window managers of six desktops too;
#            two frames rendered again)
#   render   render the 24 frames again from the 3D scene (make frames); libjpeg's headers are
#            for the JPEG writer alone, the program decodes with TurboJPEG
#   package  build and check the Debian package
#   bench    the benchmarks
#   windows  cross-build the Windows program and run it under Wine
# Usage: install-deps.sh PURPOSE...   (no purpose: run)
# Safe to run again. Waits for another apt or dpkg that holds the lock instead of failing.
set -euo pipefail

declare -A needs=(
  [run]="build-essential cmake pkg-config libsdl2-dev libx11-dev libturbojpeg0-dev libpng-dev"
  [test]="googletest libgtest-dev libgmock-dev xvfb xauth libxtst-dev x11-utils librsvg2-bin povray libjpeg62-turbo-dev
          desktop-file-utils appstream dpkg-dev file binutils lintian devscripts man-db
          openbox xfwm4 i3-wm metacity kwin-x11 kwin-style-breeze mutter dbus-daemon"
  [render]="povray imagemagick libjpeg62-turbo-dev"
  [package]="dpkg-dev file binutils desktop-file-utils appstream lintian devscripts man-db"
  [bench]="libbenchmark-dev xvfb xauth libxtst-dev googletest libgtest-dev"
  [windows]="build-essential cmake libpng-dev g++-mingw-w64-x86-64-posix googletest
             wine wine64 fonts-wine nsis xvfb xauth libxtst-dev libturbojpeg0-dev"
)

purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(run)

packages=()
for purpose in "${purposes[@]}"; do
  [ -n "${needs[$purpose]+set}" ] || { echo "install-deps: unknown purpose '$purpose' (${!needs[*]})" >&2; exit 2; }
  # The lists run over several lines: read them whole, not only their first line.
  read -r -d "" -a listed <<<"${needs[$purpose]}" || true
  packages+=("${listed[@]}")
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Another apt (an unattended upgrade, a second terminal) may hold the lock for a while.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
echo "installing for ${purposes[*]}: ${missing[*]}"
$sudo apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
