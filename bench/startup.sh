#!/usr/bin/env bash
# Start-up and idle cost of the game under Xvfb (1280 x 1024, no window manager):
#   - time from exec to the first mapped window (the X server's MapNotify, caught by map_watch),
#     median of several starts, raced in one interleaved run against the bare Qt window of the
#     game's shape (bench_bare_window, the floor) and xboard (Debian's package, -ncp: no chess
#     program), a light peer; installed here when missing, for this benchmark only;
#   - resident memory one second after each window appeared;
#   - CPU used over 10 s with the new-game panel open, and over 10 s with a game in progress and
#     a person to move (WHITE chosen, e2-e4 dragged, the engine's reply played).
# The game runs at --scale 1, the layout's own size.
#
#   bench/startup.sh <brenvik program> <folder with the wave files> [starts, default 9]
# bench_bare_window and map_watch are taken from bench/ of the program's build folder.
set -euo pipefail
program=$(realpath "$1")
sounds=$(realpath "$2")
starts=${3:-9}
bench_dir=$(dirname "$program")/bench
bare=$bench_dir/bench_bare_window
watch=$bench_dir/map_watch
for tool in "$bare" "$watch"; do
  [ -x "$tool" ] || { echo "startup: $tool is missing (cmake --build <build> --target $(basename "$tool"))" >&2; exit 1; }
done
# shellcheck source=../tests/e2e/screen.sh
. "$(dirname "$0")/../tests/e2e/screen.sh"

xboard=/usr/games/xboard
if [ ! -x "$xboard" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "startup: installing xboard, the peer of the race"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xboard \
    >/dev/null || { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xboard \
      >/dev/null; }
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_screen "$work" "$sounds"

now_ms() { date +%s%3N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_mb() { awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
cpu_percent() {  # cpu_percent <pid> <seconds>
  local before after hz
  hz=$(getconf CLK_TCK)
  before=$(ticks "$1")
  sleep "$2"
  after=$(ticks "$1")
  awk -v t=$((after - before)) -v hz="$hz" -v s="$2" 'BEGIN {printf "%.2f", 100 * t / hz / s}'
}
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# start_once <command...>: sets elapsed to the milliseconds from the start to the first mapped
# window, and pid to the process, left running.
start_once() {
  local t0 mapped
  coproc WATCH { exec "$watch"; }
  read -r _ <&"${WATCH[0]}"  # "ready": the watch listens
  t0=$(now_ms)
  (cd "$work/game" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  read -r mapped <&"${WATCH[0]}"
  wait "$WATCH_PID" 2>/dev/null || true
  elapsed=$((mapped - t0))
}

declare -A times rss
labels=(brenvik bare xboard)
run() {  # run <label>
  case $1 in
    brenvik) start_once "$program" --scale 1 ;;
    bare) start_once "$bare" ;;
    xboard) start_once "$xboard" -ncp ;;
  esac
  times[$1]+="$elapsed "
  sleep 1
  rss[$1]=$(rss_mb "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Interleaved, so that whatever else the machine does falls on all three alike.
for _ in $(seq "$starts"); do
  for label in "${labels[@]}"; do run "$label"; done
done
for label in "${labels[@]}"; do
  # shellcheck disable=SC2086
  printf '%-8s first window: median %s ms of %s starts (%s); resident after 1 s: %s MB\n' \
    "$label" "$(printf '%s\n' ${times[$label]} | median)" "$starts" "${times[$label]% }" \
    "${rss[$label]}"
done

# Idle CPU of the game: panel open, then a game in progress with a person to move.
start_once "$program" --scale 1
sleep 3  # past the start-up's own work (font set-up, the first paints)
echo "brenvik  idle CPU, new-game panel open: $(cpu_percent "$pid" 10) % of a core over 10 s"
x0=240 y0=211 # the panel's place on a 1280 x 1024 screen
xdotool mousemove $((x0 + 223 + 98)) $((y0 + 167 + 63)) click 1
sleep 0.5
ex=$((x0 + 185 + 4 * 54 + 27))
xdotool mousemove $ex $((y0 + 53 + 6 * 54 + 27)) mousedown 1
for step in $(seq 12); do xdotool mousemove $ex $((y0 + 53 + 6 * 54 + 27 - 9 * step)); done
xdotool mouseup 1
sleep 3
echo "brenvik  idle CPU, game in progress, person to move: $(cpu_percent "$pid" 10) % of a core over 10 s"
echo "brenvik  resident in a game: $(rss_mb "$pid") MB"
kill "$pid"
wait "$pid" 2>/dev/null || true
