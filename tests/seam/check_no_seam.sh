#!/usr/bin/env bash
# The shipped programs carry nothing of the seam the tests' build offers: no function of it
# (the loop's hook, what it talks with), no call of one, none of its words. The tests' builds
# are checked the same way the other way round, so that the check is seen to find the seam where
# it is.
#   check_no_seam.sh NM OBJDUMP SHIPPED TESTING [NM OBJDUMP SHIPPED TESTING]...
set -euo pipefail

# What of the seam a program holds, one finding a line; nothing for none.
seam_in() {
  local nm=$1 objdump=$2 program=$3
  # Functions defined in it (not the markers an optimised link leaves for its files).
  "$nm" -C --defined-only "$program" 2>/dev/null | awk '$2 ~ /^[TtWw]$/' | grep -E ' (frame_shown\(int\)|seam::)' |
    sed 's/^/function: /' || true
  "$objdump" -d --no-show-raw-insn "$program" | grep -E 'call.*<(_Z11frame_showni|_ZN4seam)' | head -3 |
    sed 's/^/call: /' || true
  # The words the program says and hears.
  strings "$program" | grep -xE 'shown |input' | sed 's/^/word: /' || true
}

fail=0
while [ $# -ge 4 ]; do
  nm=$1 objdump=$2 shipped=$3 testing=$4
  shift 4
  found=$(seam_in "$nm" "$objdump" "$shipped")
  if [ -n "$found" ]; then
    echo "FAILED: $shipped holds the seam:"
    echo "$found"
    fail=1
  else
    echo "$shipped: no trace of the seam"
  fi
  if [ -z "$(seam_in "$nm" "$objdump" "$testing")" ]; then
    echo "FAILED: the check finds no seam in $testing either, where it is"
    fail=1
  fi
done
exit $fail
