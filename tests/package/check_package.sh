#!/usr/bin/env bash
# Builds the Debian package from a finished build tree into a scratch folder, unpacks it and
# checks what a user would get: the program, its desktop entry, metainfo and icons, the
# program's identity note, the runtime dependencies, the copyright, changelog and manual page,
# and what Debian's own checkers say of the package (lintian) and the program (hardening-check).
# Usage: check_package.sh <build-directory> <desktop-id> <c++-compiler> <README.md>
set -euo pipefail

build=$1
id=$2
compiler=$3
readme=$4
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

problems=0
problem() {
  echo "FAIL: $*" >&2
  problems=$((problems + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
}
shopt -s nullglob
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vemba-kidney ] || problem "Package is '$(field Package)'"
[ "$(field Version)" = 1.0.0 ] || problem "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || problem "Architecture is '$(field Architecture)'"
[ -n "$(field Description)" ] || problem "no Description"

# Every runtime library the program needs must come with a dependency on its package, and it
# needs no more than the C and C++ libraries, Xlib with its extension library, and libjpeg-turbo.
depends=$(field Depends)
echo "Depends: $depends"
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for package in libc6 libstdc++6 libx11-6 libxext6; do
  grep -Fxq "$package" <<<"$depended" || problem "Depends lacks $package"
done
grep -Exq "libturbojpeg0|libjpeg62-turbo" <<<"$depended" || problem "Depends lacks libjpeg-turbo"
beyond=$(grep -Evx "libc6|libgcc-s1|libstdc\+\+6|libx11-6|libxext6|libturbojpeg0|libjpeg62-turbo" <<<"$depended" || true)
[ -z "$beyond" ] || problem "Depends names more than the program needs: $(tr '\n' ' ' <<<"$beyond")"

root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Exactly the files a desktop program should bring, nothing a build tree leaks.
unexpected=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' |
  grep -Ev "^(usr/bin/vemba-kidney|usr/share/applications/$id\.desktop|usr/share/metainfo/$id\.metainfo\.xml|usr/share/icons/hicolor/[^/]+/apps/$id\.(png|svg))$" |
  grep -Ev "^(usr/share/doc/vemba-kidney/(copyright|changelog\.gz)|usr/share/man/man1/vemba-kidney\.1\.gz|usr/share/lintian/overrides/vemba-kidney)$" || true)
[ -z "$unexpected" ] || problem "unexpected files in the package: $unexpected"

# The maintainer is the project, by the name the copyright gives its holder, with an address.
copyright=$root/usr/share/doc/vemba-kidney/copyright
holder=$(sed -n '/^Files: \*$/,/^$/ s/^Copyright: [0-9, -]* //p' "$copyright" 2>/dev/null || true)
maintainer=$(field Maintainer)
name_and_address='^(.+) <[^@<> ]+@[^@<> ]+\.[^@<> ]+>$'
if [[ $maintainer =~ $name_and_address ]]; then
  [ -n "$holder" ] && [ "${BASH_REMATCH[1]}" = "$holder" ] ||
    problem "the Maintainer '${BASH_REMATCH[1]}' is not the copyright's holder '$holder'"
else
  problem "the Maintainer '$maintainer' is not a name and an address"
fi

program=$root/usr/bin/vemba-kidney
[ -f "$program" ] && [ -x "$program" ] || problem "usr/bin/vemba-kidney is missing or not executable"

entry=$root/usr/share/applications/$id.desktop
[ -f "$entry" ] || problem "desktop entry $id.desktop is missing"
[ -f "$root/usr/share/metainfo/$id.metainfo.xml" ] || problem "metainfo $id.metainfo.xml is missing"

# The metainfo read as a software centre reads it, together with the entry it launches.
appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.log" 2>&1 ||
  problem "appstreamcli validate-tree: $(cat "$scratch/appstream.log")"

key() { sed -n "s/^$1=//p" "$entry"; }
if [ -f "$entry" ]; then
  [ "$(key Exec)" = vemba-kidney ] || problem "Exec is '$(key Exec)'"
  # The icon the entry names must be there at every theme size.
  icon=$(key Icon)
  for size in 16 32 48 64 128; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || { problem "no ${size}x${size} icon $icon.png"; continue; }
    file -b "$png" | grep -q "PNG image data, $size x $size," || problem "$png is not a $size px PNG: $(file -b "$png")"
  done
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || problem "no scalable icon $icon.svg"
fi

if [ -f "$program" ]; then
  # The identity record travels in the program's package note and survives stripping.
  notes=$(readelf -n "$program")
  for text in Project1 VembaSingleCylinderSingleShaftRoller 1.0.0.0; do
    grep -q "$text" <<<"$notes" || problem "the package note lacks $text"
  done
  grep -A2 'FDO_PACKAGING_METADATA' <<<"$notes" | sed 's/^/  /'

  # The menu shows the caption's words: Name and Comment together are the caption the
  # program sets, with its runs of spaces closed up.
  caption=$(strings -n 40 "$program" | grep -m1 '^Vemba .*ESC to Quit$' | tr -s ' ' || true)
  [ -n "$caption" ] || problem "the caption was not found in the program"
  if [ -f "$entry" ] && [ -n "$caption" ]; then
    [ "$(key Name) $(key Comment)" = "$caption" ] ||
      problem "Name and Comment '$(key Name) $(key Comment)' differ from the caption '$caption'"
  fi
fi

# The changelog's latest entry is the package's version, by its maintainer.
changelog=$root/usr/share/doc/vemba-kidney/changelog.gz
if [ -f "$changelog" ]; then
  gzip -dc "$changelog" >"$scratch/changelog"
  for name in Version Maintainer; do
    [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S "$name")" = "$(field "$name")" ] ||
      problem "the changelog's $name '$(dpkg-parsechangelog -l "$scratch/changelog" -S "$name")' is not the package's"
  done
else
  problem "no changelog.gz"
fi

# The manual page renders without a warning and lists every row of the README's table of inputs
# (the build copies it from there), code marks aside.
page=$root/usr/share/man/man1/vemba-kidney.1.gz
if [ -f "$page" ]; then
  MANWIDTH=1000 man --warnings -l "$page" >"$scratch/page.txt" 2>"$scratch/page.log" ||
    problem "man cannot render the manual page: $(cat "$scratch/page.log")"
  [ ! -s "$scratch/page.log" ] || problem "the manual page draws warnings: $(cat "$scratch/page.log")"
  rows=0
  while IFS='|' read -r _ input effect _; do
    input=$(tr -d '`' <<<"$input" | sed 's/^ *//; s/ *$//')
    effect=$(sed 's/^ *//; s/ *$//' <<<"$effect")
    [ "$input" = Input ] || [[ $input == ---* ]] && continue
    rows=$((rows + 1))
    grep -Fq -- "$input" "$scratch/page.txt" || problem "the manual page lacks the input '$input'"
    grep -Fq -- "$effect" "$scratch/page.txt" || problem "the manual page lacks the effect '$effect'"
  done < <(sed -n '/^## Using it$/,/^## /p' "$readme" | grep '^| ')
  [ "$rows" -gt 0 ] || problem "no table of inputs found in $readme"
else
  problem "no manual page vemba-kidney.1.gz"
fi

# Debian's package checker, every tag shown; a tag passes only if the package overrides it, and
# the override's reason is shown with it. A stale override is itself a tag (unused-override).
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --pedantic --display-info --display-experimental --info --show-overrides "$deb" \
    >"$scratch/lintian.log" 2>&1 || lintian_status=$?
  echo "lintian:"
  sed 's/^/  /' "$scratch/lintian.log"
  tags=$(grep -E '^[EWIPX]: ' "$scratch/lintian.log" || true)
  [ -z "$tags" ] || problem "lintian tags the package: $tags"
  [ "$lintian_status" -eq 0 ] || problem "lintian ended with status $lintian_status"
else
  problem "lintian is missing: install lintian (scripts/install-deps.sh test)"
fi

[ ! -f "$program" ] || "$here/check_hardening.sh" "$program" "$compiler" || problem "the program's hardening falls short"

[ "$problems" -eq 0 ] || exit 1
echo "package contents as expected"
