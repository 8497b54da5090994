#!/usr/bin/env bash
# The real program against Debian's stockfish at its lowest Elo, started from the command line as a
# player would (--play white --opponent stockfish --elo 1350): no panel, the person's moves by
# mouse drags, the engine's replies seen on the board and in the kept game, the player tag naming
# the engine and its Elo, and EXIT ending the program with status 0 and no engine left running.
# Skipped (status 77) where stockfish is not installed.
#
#   engine_test.sh <brenvik program> <folder with the seven wave files> [<screenshot to keep>]
set -euo pipefail

program=$(realpath "$1")
sounds=$(realpath "$2")
keep=${3:-}
# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"

stockfish=""
for candidate in $(command -v stockfish || true) /usr/games/stockfish; do
  [ -x "$candidate" ] && stockfish=$candidate && break
done
[ -n "$stockfish" ] || { echo "engine_test: stockfish is not installed: skipped"; exit 77; }

begin_run engine
start_screen "$work" "$sounds" || fail "Xvfb did not start"
start_game "$program" --scale 1 --play white --opponent stockfish --elo 1350

at_factor_1
drag() {
  local x1 y1 x2 y2
  x1=$(centre_x "$1" "$2") y1=$(centre_y "$1" "$2") x2=$(centre_x "$3" "$4") y2=$(centre_y "$3" "$4")
  xdotool mousemove "$x1" "$y1" mousedown 1
  for step in $(seq 12); do
    xdotool mousemove $((x1 + (x2 - x1) * step / 12)) $((y1 + (y2 - y1) * step / 12 + 1))
    sleep 0.02
  done
  xdotool mousemove "$x2" "$y2"
  sleep 0.1
  xdotool mouseup 1
}

# The kept game: its moves counted from the autosave's movetext, and a tag's value.
autosave="$XDG_DATA_HOME/brenvik/brenvik/autosave.pgn"
half_moves() {
  [ -f "$autosave" ] || { echo 0; return; }
  sed '/^\[/d' "$autosave" | tr -s ' \n' '\n' | grep -Evc '^$|^[0-9]+\.+$|^\*$|^1-0$|^0-1$|^1/2-1/2$'
}
tag() { sed -n "s/^\[$1 \"\(.*\)\"\]\$/\1/p" "$autosave"; }
has_half_moves() { [ "$(half_moves)" -ge "$1" ]; }

# No panel: the board takes the first move at once. The person plays e4, Nf3 and Bc4, which no
# two replies of Black can make illegal; the engine answers each.
wait_until 20 empty a 5 || fail "the board did not come up"
n=0
for move in "e 2 e 4" "g 1 f 3" "f 1 c 4"; do
  read -r f1 r1 f2 r2 <<<"$move"
  drag "$f1" "$r1" "$f2" "$r2"
  n=$((n + 2))
  wait_until 30 has_half_moves "$n" || fail "no reply of the engine to $f1$r1-$f2$r2 (kept: $(half_moves))"
done
[ -n "$keep" ] && cp "$work/shot.png" "$keep"
[ "$(tag White)" = "Player" ] || fail "White is '$(tag White)'"
[[ "$(tag Black)" == "Stockfish "*" (1350)" ]] || fail "Black is '$(tag Black)'"
grep -q "engine" "$work/game.log" && fail "an engine fault was reported: $(cat "$work/game.log")"

# The engine runs as the program's child until EXIT, which ends both.
engine_pid=$(pgrep -P "$game_pid" stockfish || true)
[ -n "$engine_pid" ] || fail "no stockfish runs under the game"
xdotool mousemove $((panel_x + 124)) $((panel_y + 178)) click 1  # EXIT
ends_cleanly EXIT
for _ in $(seq 50); do kill -0 "$engine_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$engine_pid" 2>/dev/null && fail "stockfish ($engine_pid) still runs after EXIT"
echo "engine_test: played against $(tag Black); EXIT ended the game and the engine"
