#!/usr/bin/env bash
# Installs the Debian packages that one or more purposes need, and only those that are missing:
#   run      build and run the program
#   test     the tests (real windows on Xvfb, under the window managers of six desktops too, and
#            the browser site in Chromium, which web builds; two frames rendered again)
#   render   render the 24 frames again from the 3D scene (make frames); libjpeg's headers are
#            for the JPEG writer alone, the program decodes with TurboJPEG
#   package  build and check the Debian package
#   bench    the benchmarks
#   windows  cross-build the Windows program and run it under Wine
#   web      build the browser site (make web) with Debian's emscripten
# Usage: install-deps.sh PURPOSE...   (no purpose: run)
# Safe to run again. Waits for another apt or dpkg that holds the lock instead of failing.
set -euo pipefail

declare -A needs=(
  [run]="build-essential cmake pkg-config libx11-dev libxext-dev libturbojpeg0-dev libpng-dev"
  [test]="googletest libgtest-dev libgmock-dev xvfb xauth libxtst-dev x11-utils librsvg2-bin povray libjpeg62-turbo-dev
          desktop-file-utils appstream dpkg-dev file binutils lintian devscripts man-db
          openbox xfwm4 i3-wm metacity kwin-x11 kwin-style-breeze mutter dbus-daemon dbus-x11
          emscripten chromium firefox-esr webkit2gtk-driver nodejs"
  [render]="povray imagemagick libjpeg62-turbo-dev"
  [package]="dpkg-dev file binutils desktop-file-utils appstream lintian devscripts man-db"
  [bench]="libbenchmark-dev xvfb xauth libxtst-dev googletest libgtest-dev chromium nodejs"
  [windows]="build-essential cmake libpng-dev g++-mingw-w64-x86-64-posix googletest
             wine wine64 fonts-wine nsis xvfb xauth libxtst-dev libturbojpeg0-dev"
  [web]="build-essential cmake emscripten"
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
# The browser tests' driver comes from npm. A node from elsewhere than Debian (NodeSource's) brings
# its own npm and conflicts with Debian's, so Debian's is only asked for where none is there.
drives_browser=false
[[ " ${purposes[*]} " == *" test "* || " ${purposes[*]} " == *" bench "* ]] && drives_browser=true
if $drives_browser && ! command -v npm >/dev/null; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # Another apt (an unattended upgrade, a second terminal) may hold the lock for a while.
  wait_for_lock=(-o DPkg::Lock::Timeout=600)
  echo "installing for ${purposes[*]}: ${missing[*]}"
  $sudo apt-get "${wait_for_lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${wait_for_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' and benchmarks' pinned puppeteer-core, as the lock file has it: no install
# script runs and no browser is downloaded (they drive Debian's chromium). Again only when the
# lock file has changed since.
if $drives_browser; then
  web_tests="$(dirname "$0")/../tests/web"
  if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json" 2>/dev/null; then
    (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund &&
      cp package-lock.json node_modules/.installed-lock.json)
  fi
fi
