#!/usr/bin/env bash
# Every program answers --version with one line, its own name and the build's version, and
# status 0, with an empty environment (no display needed).
#
#   version_test.sh <version> <program>...
set -uo pipefail
version=$1
shift
failures=0
for program in "$@"; do
  name=$(basename "$program")
  out=$(env -i "$program" --version 2>&1)
  status=$?
  if [ "$status" != 0 ] || [ "$out" != "$name $version" ]; then
    echo "FAILED: $name --version: status $status, printed:"
    echo "$out" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok: $out"
  fi
done
[ "$failures" = 0 ]
