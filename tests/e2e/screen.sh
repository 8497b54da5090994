# Sourced by the scripts that run the real program under Xvfb (tests/e2e, bench/startup.sh;
# the end-to-end runs use begin_run, fail and start_game too).
#
# start_screen <work folder> <sounds folder> [<width>x<height>]: starts Xvfb at that size (1280 x
# 1024 when not given) with no window manager
# and sets xvfb_pid; exports DISPLAY, a private XDG_RUNTIME_DIR and SDL's dummy audio driver;
# copies the seven wave files into <work>/game, the folder the program is to run in. Returns
# non-zero, with Xvfb's complaint on standard error, when the server did not come up.
start_screen() {
  local work=$1 sounds=$2 size=${3:-1280x1024}
  # -noreset: the server otherwise resets whenever its last client leaves, and a program that
  # connects in that moment (Qt then aborts) finds no display.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  if [ ! -s "$work/display" ]; then
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export SDL_AUDIODRIVER=dummy
  unset QT_QPA_PLATFORM
  mkdir "$work/game"
  cp "$sounds"/*.wav "$work/game/"
}

# begin_run <name>: the run's own work folder ($work) with fresh configuration, data and cache
# folders for the program; at exit the program ($game_pid) and the server ($xvfb_pid) are ended
# and the folder removed. fail <why> ends the run, keeping the last screenshot ($work/shot.png) as
# ${TMPDIR:-/tmp}/brenvik-<name>-failure.png.
begin_run() {
  run_name=$1
  work=$(mktemp -d)
  export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
  xvfb_pid=""
  game_pid=""
  trap end_run EXIT
}
end_run() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
fail() {
  local kept="${TMPDIR:-/tmp}/brenvik-$run_name-failure.png"
  echo "$run_name: FAILED: $*" >&2
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "$kept" &&
    echo "$run_name: last screenshot kept as $kept" >&2
  exit 1
}

# start_game <program> [arguments...]: starts the program in $work/game (its output added to
# $work/game.log), sets game_pid and waits for its window.
start_game() {
  (cd "$work/game" && exec "$@") >>"$work/game.log" 2>&1 &
  game_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Brenvik$' >/dev/null ||
    fail "no window named Brenvik appeared: $(cat "$work/game.log")"
}
