# Sourced by the scripts that run the real program under Xvfb (tests/e2e, bench/startup.sh;
# the end-to-end runs use begin_run, fail, start_game and the board's helpers too).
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

# --- The board in screenshots, for the end-to-end runs -------------------------------------------
# The run sets board_x and board_y (the board's top-left corner on the screen) and square (a
# square's side in screen pixels); squares are given as file (a..h) and rank (1..8), White at the
# bottom.
im=/usr/bin/convert  # the real ImageMagick, whatever stands earlier on PATH
shot() { import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"; }
# wait_until <seconds> <command...>: polls screenshots until the command holds.
wait_until() {
  local limit=$1
  shift
  for _ in $(seq $((limit * 5))); do
    shot
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
# pixel <x> <y>: the colour of a pixel of the last screenshot, as "srgb(r,g,b)".
pixel() { "$im" "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:; }
# Standard deviation of a region ("WxH+X+Y") of the last screenshot: 0 for a uniform area.
spread() { "$im" "$work/shot.png" -crop "$1" +repage -format '%[fx:standard_deviation]' info:; }
# at_factor_1: the window's geometry at factor 1 on the 1280 x 1024 screen. The 800 x 600 panel
# is centred at (240, 211); the board's 54-pixel squares start at (185, 53) of the panel, White at
# the bottom until the board is turned.
at_factor_1() {
  panel_x=240
  panel_y=211
  board_x=$((panel_x + 185))
  board_y=$((panel_y + 53))
  square=54
}
centre_x() { echo $((board_x + ($(printf '%d' "'$1") - 97) * square + square / 2)); }
centre_y() { echo $((board_y + (8 - $2) * square + square / 2)); }
uniform() { [ "$(spread "$1")" = 0 ]; }
# The middle 30 x 30 pixels of a square (factor 1): uniform exactly when no piece stands there.
square_area() { echo "30x30+$(($(centre_x "$1" "$2") - 15))+$(($(centre_y "$1" "$2") - 15))"; }
empty() { uniform "$(square_area "$1" "$2")"; }
# tinted <file> <rank>: the square is tinted yellow-green, as the last move's two are: green
# outweighs blue near its top-left corner (a tenth of a square in), where the board's grey-white
# and navy squares are bluer than green.
tinted() {
  local r g b
  IFS=', ' read -r r g b < <(pixel $((board_x + ($(printf '%d' "'$1") - 97) * square + square / 10)) \
    $((board_y + (8 - $2) * square + square / 10)) | tr -c '0-9,' ' ')
  [ "$g" -gt "$b" ]
}

# start_game <program> [arguments...]: starts the program in $work/game (its output added to
# $work/game.log), sets game_pid and waits for its window.
start_game() {
  (cd "$work/game" && exec "$@") >>"$work/game.log" 2>&1 &
  game_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Brenvik$' >/dev/null ||
    fail "no window named Brenvik appeared: $(cat "$work/game.log")"
}

# ends_cleanly <what ended it>: waits up to 30 s for the program to end by itself, then fails
# unless it ended with status 0.
ends_cleanly() {
  for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end the program"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" = 0 ] || fail "after $1 the program ended with status $status: $(cat "$work/game.log")"
}
