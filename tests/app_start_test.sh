#!/usr/bin/env bash
# The program before Qt starts, as a person meets it without a desktop: --help and a mistake
# are answered with no display at all; with no display, or one that does not answer, it says so
# in one line and ends with status 1 (no Qt warnings, no abort). The same for the program of an
# installation of the build into a temporary prefix, with its wave files where it looks for them.
#
#   app_start_test.sh <brenvik program> <build folder> <the program's folder in the prefix>
#                     <the sounds folder in the prefix>
set -uo pipefail
program=$1
build=$2
installed_program_dir=$3
installed_sounds_dir=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect <status> <lines on stderr> <pattern of stderr> <command...>: runs the command with an
# empty environment and checks its exit status and what it wrote on standard error (the pattern
# is not looked at when no line is expected).
expect() {
  local status=$1 lines=$2 pattern=$3
  shift 3
  env -i "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local said
  said=$(cat "$work/err")
  if [ "$got" != "$status" ] || [ "$(wc -l <"$work/err")" != "$lines" ] ||
    { [ "$lines" != 0 ] && ! grep -Eq -- "$pattern" "$work/err"; }; then
    echo "FAILED: $*: status $got (expected $status), standard error:"
    echo "$said" | sed 's/^/  | /'
    failures=$((failures + 1))
  else
    echo "ok: $* -> $got${said:+: $said}"
  fi
}

# A display number no X server listens on: the highest free one below 1000.
free_display() {
  local n
  for n in $(seq 999 -1 900); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo ":$n"; return; }
  done
}

check() {  # check <program or launcher>
  local run=$1
  expect 0 0 '' "$run" --help
  grep -q -- '--scale F' "$work/out" || { echo "FAILED: $run --help printed no usage"; failures=$((failures + 1)); }
  expect 2 1 '^brenvik: --scale 1\.3: .*from 1 to 4 in steps of 0\.25' "$run" --scale 1.3
  expect 2 1 '^brenvik: unknown option --bogus' "$run" --bogus
  expect 2 1 '^brenvik: --opponent \./no-such-engine: there is no such file' \
    "$run" --opponent ./no-such-engine --elo 1500
  expect 2 1 '^brenvik: --opponent no-such-engine: no engine of that name' \
    "$run" --opponent no-such-engine
  expect 2 1 '^brenvik: --elo 15OO: ' "$run" --opponent stockfish --elo 15OO
  expect 2 1 '^brenvik: --clock 200\+0: the base time must be 1 to 180 minutes' "$run" --clock 200+0
  expect 1 1 '^brenvik: no display .*DISPLAY.*xvfb-run' "$run"
  expect 1 1 '^brenvik: no display' "$run" --window --scale 2
  expect 1 1 "^brenvik: cannot open the display \\(DISPLAY=$(free_display)\\);.*xvfb-run" \
    DISPLAY="$(free_display)" "$run"
}

check "$program"

prefix="$work/prefix"
if cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  check "$prefix/$installed_program_dir/brenvik"
  for sound in Place Capture Check Mate Draw bip abre; do
    [ -f "$prefix/$installed_sounds_dir/$sound.wav" ] ||
      { echo "FAILED: $sound.wav is not installed in $installed_sounds_dir"; failures=$((failures + 1)); }
  done
else
  echo "FAILED: cmake --install into a temporary prefix:"
  sed 's/^/  | /' "$work/install.log"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] || { echo "$failures failed"; exit 1; }
