# Sourced by the scripts that run the real program under Xvfb (tests/e2e, bench/startup.sh).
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
