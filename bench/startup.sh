#!/usr/bin/env bash
# Start-up and idle cost of the game under Xvfb (1280 x 1024, no window manager):
#   - time from exec to the first mapped window, median of several starts;
#   - resident memory one second after the window appeared;
#   - CPU used over 10 s with the new-game panel open, and over 10 s with a game in progress and
#     a person to move (WHITE chosen, e2-e4 dragged, the engine's reply played).
# When xboard is installed (Debian's package) the same start-up figures are taken for it in the
# same run (with -ncp, no chess program), as a peer.
#
#   bench/startup.sh <brenvik program> <folder with the wave files> [starts]
set -euo pipefail
program=$(realpath "$1")
sounds=$(realpath "$2")
starts=${3:-7}
# shellcheck source=../tests/e2e/screen.sh
. "$(dirname "$0")/../tests/e2e/screen.sh"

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

# start_once <window name pattern> <command...>: sets elapsed to the milliseconds from the start
# to the mapped window, and pid to the process, left running.
start_once() {
  local name=$1 t0
  shift
  t0=$(now_ms)
  (cd "$work/game" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do sleep 0.02; done
  elapsed=$(($(now_ms) - t0))
}

measure_starts() {  # measure_starts <label> <name pattern> <command...>
  local label=$1 name=$2 times=()
  shift 2
  for _ in $(seq "$starts"); do
    start_once "$name" "$@"
    times+=("$elapsed")
    sleep 1
    rss=$(rss_mb "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
  printf '%-8s first window: median %s ms of %s starts (%s); resident after 1 s: %s MB\n' \
    "$label" "$(printf '%s\n' "${times[@]}" | median)" "$starts" "${times[*]}" "$rss"
}

measure_starts brenvik '^Brenvik$' "$program"
if command -v /usr/games/xboard >/dev/null; then
  measure_starts xboard 'xboard|XBoard' /usr/games/xboard -ncp
fi

# Idle CPU of the game: panel open, then a game in progress with a person to move.
start_once '^Brenvik$' "$program"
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
