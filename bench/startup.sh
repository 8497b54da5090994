#!/usr/bin/env bash
# Start-up, memory and idle cost of the game under Xvfb (no window manager), in one run beside
# the bare Qt window of the game's shape (bench_bare_window, the floor) and xboard (Debian's
# package, -ncp: no chess program), a light peer, installed here when missing, for this benchmark
# only. Two screens, one after the other:
#   - 1280 x 1024 with the game at --scale 1, the layout's own size;
#   - 1920 x 1080 with the game at the factor it chooses itself (1.75).
# On each:
#   - warm: time from exec to the first mapped window (the X server's MapNotify, caught by
#     map_watch), median of several starts, the three programs interleaved so that whatever else
#     the machine does falls on all three alike; the game keeps one cache folder, so that its
#     pictures drawn at the factor are read from it after the first start;
#   - cold: the same with the system's file caches dropped before every start (when this user may
#     write /proc/sys/vm/drop_caches; else said and skipped) and the game given an empty cache
#     folder each time;
#   - resident memory one second after each warm start;
#   - the game's CPU over 10 s with the new-game panel open, then over 10 s in a game with a
#     person to move (WHITE chosen, e2-e4 dragged, the engine's reply played), and its resident
#     memory after that reply.
# Every start has fresh configuration and data folders: no remembered choice or kept game.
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
can_drop=false
[ -w /proc/sys/vm/drop_caches ] && can_drop=true

work=$(mktemp -d)
xvfb_pid=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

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
drop_caches() { sync; echo 3 >/proc/sys/vm/drop_caches; }

# fresh_folders <cache folder>: new configuration and data folders, and the given cache folder.
fresh_folders() {
  local folders
  folders=$(mktemp -d "$work/folders.XXXX")
  export XDG_CONFIG_HOME=$folders/config XDG_DATA_HOME=$folders/data XDG_CACHE_HOME=$1
}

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
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }

labels=(brenvik bare xboard)
# race <warm|cold> <game arguments...>: the three programs, interleaved, $starts times each.
race() {
  local kind=$1 label
  shift
  declare -A times=() rss=()
  for _ in $(seq "$starts"); do
    for label in "${labels[@]}"; do
      if [ "$kind" = cold ]; then
        fresh_folders "$(mktemp -d "$work/cache.XXXX")"
        drop_caches
      else
        fresh_folders "$work/warm-cache"
      fi
      case $label in
        brenvik) start_once "$program" "$@" ;;
        bare) start_once "$bare" ;;
        xboard) start_once "$xboard" -ncp ;;
      esac
      times[$label]+="$elapsed "
      sleep 1
      rss[$label]=$(rss_mb "$pid")
      stop
    done
  done
  for label in "${labels[@]}"; do
    # shellcheck disable=SC2086
    printf '  %-5s %-8s first window: median %4s ms of %s (%s)' "$kind" "$label" \
      "$(printf '%s\n' ${times[$label]} | median)" "$starts" "${times[$label]% }"
    [ "$kind" = warm ] && printf '; resident after 1 s: %s MB' "${rss[$label]}"
    printf '\n'
  done
}

# screen <size> <panel x> <panel y> <board x> <board y> <square> <factor> <game arguments...>:
# the layout's place on that screen (the panel's corner, the board's corner and square) and the
# factor, for the clicks of the game.
screen() {
  local size=$1 px=$2 py=$3 bx=$4 by=$5 square=$6 factor=$7
  shift 7
  start_screen "$work" "$sounds" "$size"
  echo "$size, game at factor $factor ($*):"
  fresh_folders "$work/warm-cache"
  start_once "$program" "$@"  # fills the warm cache folder
  stop
  race warm "$@"
  if $can_drop; then race cold "$@"; else echo "  cold: skipped (cannot drop the file caches)"; fi

  fresh_folders "$work/warm-cache"
  start_once "$program" "$@"
  sleep 3  # past the start-up's own work (font set-up, the first paints)
  echo "  game: resident after start $(rss_mb "$pid") MB; idle CPU, panel open: $(cpu_percent "$pid" 10) % of a core over 10 s"
  at() { awk -v o="$1" -v l="$2" -v f="$factor" 'BEGIN {printf "%d", o + int(l * f + 0.5)}'; }
  xdotool mousemove "$(at "$px" 321)" "$(at "$py" 230)" click 1  # WHITE
  sleep 0.5
  local ex=$((bx + 4 * square + square / 2)) ey=$((by + 6 * square + square / 2))
  xdotool mousemove $ex $ey mousedown 1
  for step in $(seq 12); do xdotool mousemove $ex $((ey - square * step / 6)); done
  xdotool mouseup 1
  sleep 3  # the reply
  echo "  game: resident after the first reply $(rss_mb "$pid") MB; idle CPU, person to move: $(cpu_percent "$pid" 10) % of a core over 10 s"
  stop
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  rm -rf "$work/game" "$work/runtime" "$work/display" "$work/warm-cache"
}

# The panel is centred; at 1.75 the 1400 x 1050 layout stands at (260, 14), its board 324 and 93
# pixels into it with 94-pixel squares.
screen 1280x1024 240 211 $((240 + 185)) $((211 + 53)) 54 1 --scale 1
screen 1920x1080 260 14 $((260 + 324)) $((14 + 93)) 94 1.75
