#!/usr/bin/env bash
# The layering check itself: on small made-up trees it passes a sound one and fails each kind of
# fault, so that a change to it cannot quietly let everything through.
# Usage: include_layers_test.sh <include-layers.sh>
set -uo pipefail
check=$1
failures=0

# expect <pass|fail> <what> <file:include>...: a fresh tree with those files, each holding the one
# include, checked.
expect() {
  local outcome=$1 what=$2 tree entry file
  shift 2
  tree=$(mktemp -d)
  mkdir -p "$tree"/{errors,frames,animation,input,icon,app}
  for entry in "$@"; do
    file=${entry%%:*}
    mkdir -p "$tree/$(dirname "$file")"
    printf '#include "%s"\n' "${entry#*:}" > "$tree/$file"
  done
  if "$check" "$tree" > /dev/null 2>&1; then got=pass; else got=fail; fi
  rm -rf "$tree"
  if [ "$got" != "$outcome" ]; then
    echo "FAILED: $what: expected $outcome, got $got" >&2
    failures=$((failures + 1))
  fi
}

expect pass "downward includes and a platform using its own folder" \
  app/main.cpp:animation/animation.h animation/loop.cpp:frames/pic.h \
  app/x11/x_window.cpp:app/x11/x_event_decoder.h app/web/page.cpp:app/main_window.h
expect fail "an include against the layers" frames/pic.cpp:app/main_window.h
expect fail "a shared file including a platform's" app/main_window.cpp:app/win32/win32_window.h
expect fail "one platform including another's" app/web/page.cpp:app/x11/x_window.h
expect fail "the browser's decoding reached from another platform" frames/wic/decode.cpp:frames/browser/decoding.h
expect fail "a platform folder the check does not know" app/haiku/haiku_window.cpp:app/main_window.h

[ "$failures" -eq 0 ] && echo "all layering cases as expected"
exit $((failures > 0))
