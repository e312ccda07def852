#!/usr/bin/env bash
# Runs hardening-check on a program and holds it to every check. An answer other than yes passes
# only where the protection is built in but the tool cannot see it in this program:
#   Stack clash protection "unknown": probes are only needed, and only emitted, for stack frames
#     larger than a page, and the program has none.
#   Fortify Source "no" when every unprotected function is one that Debian's lintian leaves out
#     as a false alarm (memcpy, memmove, memset): the C++ library copies through compiler
#     builtins, which the C library's checked versions never see.
#   Control flow integrity "no" when the C library's start files, which the linker adds to every
#     program, carry no IBT and SHSTK marking, so no program linked with them can be marked. The
#     program's own code must still be marked: main, which the start code calls through a
#     pointer, must begin with endbr64.
# Usage: check_hardening.sh <program> <c++-compiler>
set -euo pipefail

program=$1
compiler=$2

command -v hardening-check >/dev/null || {
  echo "FAIL: hardening-check is missing: install devscripts (scripts/install-deps.sh test)" >&2
  exit 1
}

problems=0
problem() {
  echo "FAIL: $*" >&2
  problems=$((problems + 1))
}

report=$(hardening-check --verbose "$program" 2>&1) || true
echo "$report"
answer() { sed -n "s/^ $1: //p" <<<"$report"; }

for check in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  [ "$(answer "$check")" = yes ] || problem "$check: '$(answer "$check")'"
done

clash=$(answer "Stack clash protection")
case $clash in
  yes | "unknown, no -fstack-clash-protection instructions found") ;;
  *) problem "Stack clash protection: '$clash'" ;;
esac

fortify=$(answer "Fortify Source functions")
case $fortify in
  yes* | "unknown, no protectable libc functions used") ;;
  "no, only unprotected functions found!")
    false_alarms=/usr/share/lintian/data/binaries/hardened-functions
    if [ ! -f "$false_alarms" ]; then
      problem "Fortify Source: '$fortify', and lintian's list of the functions that count is not there"
    else
      # The list holds the functions whose unchecked use counts; the false alarms are left out.
      for function in $(sed -n 's/^\tunprotected: //p' <<<"$report"); do
        grep -qx "$function" "$false_alarms" && problem "Fortify Source: $function is called unchecked"
      done
    fi
    ;;
  *) problem "Fortify Source functions: '$fortify'" ;;
esac

cfi=$(answer "Control flow integrity")
if [ "$cfi" != yes ]; then
  unmarked=""
  for start_file in Scrt1.o crti.o crtn.o; do
    path=$("$compiler" -print-file-name=$start_file)
    [ -f "$path" ] || { problem "the compiler has no $start_file"; continue; }
    readelf -n "$path" | grep -q 'x86 feature: IBT, SHSTK' || unmarked="$unmarked $start_file"
  done
  if [ -z "$unmarked" ]; then
    problem "Control flow integrity: '$cfi', although the C library's start files are marked"
  elif readelf -h "$program" | grep -q 'Machine:.*X86-64'; then
    echo "Control flow integrity cannot be marked: the C library's start files ($unmarked ) are not"
    entry=$(readelf -h "$program" | awk '/Entry point address/ {print $4}')
    main=$(objdump -d --no-show-raw-insn --start-address=$((entry)) --stop-address=$((entry + 64)) "$program" |
      sed -n 's/.*lea .*(%rip),%rdi *# \([0-9a-f]*\).*/\1/p' | head -n 1)
    if [ -z "$main" ]; then
      problem "the start code's pointer to main was not found"
    else
      first=$(objdump -d --no-show-raw-insn --start-address=0x"$main" --stop-address=$((0x$main + 8)) "$program" |
        awk -F'\t' '/^ *[0-9a-f]+:/ { print $2; exit }')
      [ "$first" = endbr64 ] || problem "main begins with '$first', not endbr64: the code is built without -fcf-protection"
      [ "$first" = endbr64 ] && echo "main begins with endbr64: the program's own code is marked"
    fi
  fi
fi

[ "$problems" -eq 0 ] || exit 1
echo "hardening as expected"
