#!/usr/bin/env bash
# The real program on a 1920 x 1080 screen (Xvfb, no window manager) at the factor it chooses
# itself, 1.75: the board's squares are 94 pixels where the centred 1400 x 1050 layout puts
# them, and a pawn dragged by the mouse moves.
#
#   scaled_test.sh <brenvik program> <folder with the seven wave files> [<screenshot to keep>]
set -euo pipefail

program=$(realpath "$1")
sounds=$(realpath "$2")
keep=${3:-}
# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"

begin_run e2e-scaled

start_screen "$work" "$sounds" 1920x1080 || fail "Xvfb did not start"
start_game "$program"

# At 1.75 the layout is 1400 x 1050, centred at (260, 14); the frame stands at (252, 25) of it
# and the board 72 and 68 pixels into the frame.
panel_x=260
panel_y=14
board_x=$((panel_x + 252 + 72))
board_y=$((panel_y + 25 + 68))
square=94
scaled() { echo $((($1 * 7 + 2) / 4)); }  # a factor-1 length at 1.75, rounded

empty() { uniform "50x50+$(($(centre_x "$1" "$2") - 25))+$(($(centre_y "$1" "$2") - 25))"; }
occupied() { ! empty "$@"; }
click() {  # a point of the factor-1 layout
  xdotool mousemove $((panel_x + $(scaled "$1"))) $((panel_y + $(scaled "$2"))) click 1
  sleep 0.2
}

# --- 2 PLAYERS on the new-game panel starts the game: no reply of the computer's takes the tint
# --- off the move played below before it is seen ------------------------------------------------
sleep 1
click $((223 + 18 + 82)) $((167 + 135 + 15))
wait_until 30 occupied e 2 || fail "no game after 2 PLAYERS"

# --- The squares: rank 4 is empty, light on a4 and dark on b4, and so on in steps of 94 pixels;
# each square's colour reaches to 4 pixels of its edges (the lines between them are 2 wide).
light="srgb(230,230,236)"
dark="srgb(0,21,121)"
y=$(centre_y a 4)
for file in 0 1 2 3 4 5 6 7; do
  if [ $((file % 2)) = 0 ]; then want=$light; else want=$dark; fi
  left=$((board_x + file * square))
  for x in $((left + 4)) $((left + square / 2)) $((left + square - 5)); do
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] || fail "rank 4, file $file, x $x: $got, not $want"
  done
done

# --- e2-e4 by dragging ---------------------------------------------------------------------------
x1=$(centre_x e 2) y1=$(centre_y e 2) x2=$(centre_x e 4) y2=$(centre_y e 4)
xdotool mousemove "$x1" "$y1" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
  xdotool mousemove "$x1" $((y1 + (y2 - y1) * step / 12))
  sleep 0.03
done
xdotool mousemove "$x2" "$y2"
sleep 0.05
xdotool mouseup 1
# e2 is drawn empty already while the pawn is dragged; the move is played when its two squares
# are tinted.
played() { empty e 2 && occupied e 4 && tinted e 2 && tinted e 4; }
wait_until 30 played || fail "e2-e4 was not played by the drag"
tinted d 2 && fail "a square outside the last move is tinted"
[ -n "$keep" ] && cp "$work/shot.png" "$keep"
echo "e2e scaled: 1 passed, 0 failed"
