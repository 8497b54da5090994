#!/usr/bin/env bash
# brenvik-match installed (cmake --install into a temporary prefix) plays from the book installed
# beside it when none is given, found from its own place: a book of one opening there gives two
# games, where the source tree's gives a hundred.
#
#   match_installed_test.sh <build folder> <programs' folder in the prefix> <data folder in it>
set -euo pipefail
build=$1
programs=$2
data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
echo "e2e4 e7e5" >"$work/prefix/$data/openings.txt"
cd "$work"  # not the build folder
"$work/prefix/$programs/brenvik-match" --engine level=NOVICE --engine level=NOVICE --max-plies 4 \
  --concurrency 1 >"$work/summary" 2>/dev/null
grep -q '^Games: 2$' "$work/summary" || { echo "FAILED: not the installed book:"; cat "$work/summary"; exit 1; }
echo "ok: the installed brenvik-match played the two games of its installed book"
