#!/usr/bin/env bash
# The real program in a real X window: Xvfb at 1280 x 1024 with no window manager, driven by
# xdotool like a person with a mouse. The window is drawn at factor 1 (--scale 1), the 800 x 600
# layout the checks below are written for. Every check reads pixels of screenshots (ImageMagick's
# import) at fixed places of the window's fixed layout, never text.
#
#   play_test.sh <brenvik program> <folder with the seven wave files> [<screenshot to keep>]
#
# The script starts and ends its own Xvfb and program, by their pids, and gives the program fresh
# configuration, data and cache folders. A kept screenshot shows the game after the engine's
# reply; beside it, <name>-result.png shows the result banner after a mate. The program is then
# started again (the finished game comes back), three moves are played, the program is killed
# (SIGKILL) and started once more: the same board and list come back, the game goes on, and EXIT
# ends it.
set -euo pipefail

program=$(realpath "$1")
sounds=$(realpath "$2")
keep=${3:-}
# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"

begin_run e2e

# --- The screen and the program ---------------------------------------------------------------
start_screen "$work" "$sounds" || fail "Xvfb did not start"
start_game "$program" --scale 1

# --- Geometry of the window -------------------------------------------------------------------
at_factor_1
# Pixels that differ between two regions of two screenshots.
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
crop() { "$im" "$work/shot.png" -crop "$1" +repage "$work/$2"; }
click() {  # click at a point of the panel
  xdotool mousemove $((panel_x + $1)) $((panel_y + $2)) click 1
  sleep 0.2
}

# --- At start the new-game panel is open ------------------------------------------------------
# Its picture stands at (223, 167) of the central panel: the shown pixels of its left box (the
# level tick lies in the right one) must be those of the picture the program embeds.
art=$(dirname "$0")/../../assets/window/new-game-panel.png
"$im" "$art" -crop 200x204+0+0 +repage "$work/newgame_art.png"
newgame_open() {
  crop "200x204+$((panel_x + 223))+$((panel_y + 167))" newgame.png
  [ "$(differ "$work/newgame.png" "$work/newgame_art.png")" = 0 ]
}
wait_until 30 newgame_open || fail "the new-game panel is not shown at start"

# --- Escape closes the panel as CANCEL; NEW GAME opens it again ---------------------------------
panel_closed() { ! newgame_open; }
xdotool key Escape
wait_until 30 panel_closed || fail "Escape did not close the new-game panel"
click $((70 + 36)) $((155 + 7))  # NEW GAME
wait_until 30 newgame_open || fail "NEW GAME did not open the panel again"

# --- WHITE, then e2-e4 by dragging ------------------------------------------------------------
occupied() { ! empty "$@"; }
click $((223 + 16 + 82)) $((167 + 47 + 16))  # WHITE, on the new-game panel
wait_until 30 occupied e 2 || fail "no piece on e2 after WHITE"
newgame_open && fail "the new-game panel is still open after WHITE"
empty e 4 || fail "e4 is not empty at the start of the game"
# Ranks 8 to 5 as they stand at the start, now that the new-game panel no longer covers them.
crop "432x216+$board_x+$board_y" black_half_at_start.png

# drag <file> <rank> <file> <rank>: a piece dragged by the mouse, White at the bottom, in small
# steps from the centre of one square to the centre of the other.
drag() {
  local x1 y1 x2 y2
  x1=$(centre_x "$1" "$2") y1=$(centre_y "$1" "$2") x2=$(centre_x "$3" "$4") y2=$(centre_y "$3" "$4")
  xdotool mousemove "$x1" "$y1" mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove $((x1 + (x2 - x1) * step / 12)) $((y1 + (y2 - y1) * step / 12 + 1))
    sleep 0.03
  done
  xdotool mousemove "$x2" "$y2"
  sleep 0.05
  xdotool mouseup 1
}
drag e 2 e 4
wait_until 30 empty e 2 || fail "e2 is not empty after the drag"
occupied e 4 || fail "no piece on e4 after the drag"

# --- The engine replies: a black piece moves and the list shows one row of two half-moves -------
black_moved() {
  crop "432x216+$board_x+$board_y" black_half.png
  [ "$(differ "$work/black_half.png" "$work/black_half_at_start.png")" != 0 ]
}
wait_until 30 black_moved || fail "the engine did not reply"
list_x=$((panel_x + 667))
list_y=$((panel_y + 162))
row() { echo "124x14+$list_x+$((list_y + 14 * $1))"; }
# The right part of a row, inside Black's cell, clear of the longest White move.
black_cell() { echo "50x14+$((list_x + 72))+$((list_y + 14 * $1))"; }
one_move() { ! uniform "$(black_cell 0)" && uniform "$(row 1)"; }
wait_until 30 one_move || fail "the move list does not show one row with both half-moves"
[ -n "$keep" ] && cp "$work/shot.png" "$keep"

# --- BACK takes the reply back ----------------------------------------------------------------
back_at_start() {
  crop "432x216+$board_x+$board_y" black_half.png
  [ "$(differ "$work/black_half.png" "$work/black_half_at_start.png")" = 0 ]
}
click $((663 + 21)) $((515 + 7))
wait_until 30 back_at_start || fail "BACK did not take the engine's reply back"

# --- ROTATE BOARD turns the board: a1's square moves from the bottom left to the top right ----
crop "40x40+$((board_x + 7))+$((board_y + 7 * square + 7))" a1_before.png
click $((54 + 45)) $((345 + 7))
turned() {
  crop "40x40+$((board_x + 7 * square + 7))+$((board_y + 7))" a1_after.png
  [ "$(differ "$work/a1_after.png" "$work/a1_before.png")" = 0 ]
}
wait_until 30 turned || fail "ROTATE BOARD did not turn the board"

# --- A pawn that promotes offers the four pieces; the knight chosen moves as a knight ------------
click_square() { xdotool mousemove "$(centre_x "$1" "$2")" "$(centre_y "$1" "$2")" click 1; }
click $((70 + 36)) $((155 + 7))  # NEW GAME
wait_until 30 newgame_open || fail "NEW GAME did not open the panel"
click $((223 + 18 + 82)) $((167 + 135 + 15))  # 2 PLAYERS
wait_until 30 occupied e 7 || fail "2 PLAYERS did not start a new game"
# 1. h4 g5 2. hxg5 Nf6 3. gxf6 a6 4. fxe7 a5 5. exf8, the white pawn taking its way to f8.
for move in "h 2 h 4" "g 7 g 5" "h 4 g 5" "g 8 f 6" "g 5 f 6" "a 7 a 6" "f 6 e 7" "a 6 a 5"; do
  read -r f1 r1 f2 r2 <<<"$move"
  drag "$f1" "$r1" "$f2" "$r2"
  wait_until 30 empty "$f1" "$r1" || fail "$f1$r1-$f2$r2 was not played"
done
drag e 7 f 8
# The chooser stands on f8 (queen) down to f5 (knight), over the empty f5.
wait_until 30 occupied f 5 || fail "no promotion chooser after e7-f8"
empty e 7 || fail "the promoting pawn is still on e7 while the chooser is open"
click_square f 5
wait_until 30 empty f 5 || fail "the chooser did not close on the knight"
occupied f 8 || fail "no piece on f8 after the promotion"
drag a 5 a 4
wait_until 30 empty a 5 || fail "a5-a4 was not played"
drag f 8 e 6  # a knight's move, which no queen can make
wait_until 30 empty f 8 || fail "the promoted piece did not move as a knight"
occupied e 6 || fail "no knight on e6"

# --- 2 PLAYERS: White at the bottom again, and a mate by drags shows the result banner ---------
click $((70 + 36)) $((155 + 7))  # NEW GAME
wait_until 30 newgame_open || fail "NEW GAME did not open the panel"
click $((223 + 18 + 82)) $((167 + 135 + 15))  # 2 PLAYERS
white_at_bottom() {
  crop "40x40+$((board_x + 7))+$((board_y + 7 * square + 7))" a1_now.png
  [ "$(differ "$work/a1_now.png" "$work/a1_before.png")" = 0 ]
}
wait_until 30 white_at_bottom || fail "2 PLAYERS did not start with White at the bottom"
# The banner's gold edge runs along its top, across the board's middle.
banner_shown() {
  [ "$("$im" "$work/shot.png" -format '%[pixel:p{'$((board_x + 216))','$((board_y + 193))'}]' info:)" = \
    "srgb(232,186,92)" ]
}
banner_shown && fail "a result banner is shown before the game ended"
drag f 2 f 3
wait_until 30 empty f 2 || fail "f2-f3 was not played"
# The last move's two squares are tinted. f2 is drawn empty already while the pawn is dragged, so the first screenshot that shows it empty
# can come before the program has taken the drop: the tint is waited for too.
last_move_tinted() { tinted f 2 && tinted f 3; }
wait_until 30 last_move_tinted || fail "the squares of the last move f2-f3 are not tinted"
tinted e 2 && fail "a square outside the last move is tinted"
# e7-e5 by two clicks: the pawn, then its square.
click_square e 7
sleep 0.2
click_square e 5
wait_until 30 empty e 7 || fail "e7-e5 by two clicks was not played"
occupied e 5 || fail "no pawn on e5 after the two clicks"
drag g 2 g 4
wait_until 30 empty g 2 || fail "g2-g4 was not played"
drag d 8 h 4
wait_until 30 banner_shown || fail "no result banner after the mate"
[ -n "$keep" ] && cp "$work/shot.png" "${keep%.png}-result.png"

# --- EXIT with the new-game panel open ends the program with status 0 --------------------------
click $((70 + 36)) $((155 + 7))  # NEW GAME
wait_until 30 newgame_open || fail "NEW GAME did not open the panel"
click $((106 + 18)) $((171 + 7))
ends_cleanly EXIT

# --- The game is kept: the finished game comes back with its banner, and a game in progress ---
# --- survives the program being killed --------------------------------------------------------
start_game "$program" --scale 1
wait_until 30 banner_shown || fail "the finished game did not come back with its result banner"
newgame_open && fail "the new-game panel is open over the game that came back"
click $((70 + 36)) $((155 + 7))  # NEW GAME
wait_until 30 newgame_open || fail "NEW GAME did not open the panel over the game that came back"
click $((223 + 18 + 82)) $((167 + 135 + 15))  # 2 PLAYERS
banner_gone() { ! banner_shown; }
wait_until 30 banner_gone || fail "the result banner stayed over a new game"
drag e 2 e 4
wait_until 30 empty e 2 || fail "e2-e4 was not played"
drag e 7 e 5
wait_until 30 empty e 7 || fail "e7-e5 was not played"
drag g 1 f 3
wait_until 30 empty g 1 || fail "g1-f3 was not played"
two_rows() { ! uniform "$(row 1)" && uniform "$(black_cell 1)" && uniform "$(row 2)"; }  # 2. Nf3
wait_until 30 two_rows || fail "the move list does not show the three half-moves in two rows"
# The board and the list as they stand, then the program killed without a chance to save.
board_region="432x432+$board_x+$board_y"
list_region="124x349+$list_x+$list_y"
crop "$board_region" kept_board.png
crop "$list_region" kept_list.png
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
start_game "$program" --scale 1
same_game() {
  crop "$board_region" board_now.png
  crop "$list_region" list_now.png
  [ "$(differ "$work/board_now.png" "$work/kept_board.png")" = 0 ] &&
    [ "$(differ "$work/list_now.png" "$work/kept_list.png")" = 0 ]
}
wait_until 30 same_game || fail "after SIGKILL the game did not come back with its board and list"
newgame_open && fail "the new-game panel is open over the game that came back after SIGKILL"
drag b 8 c 6
wait_until 30 empty b 8 || fail "the game that came back did not go on (b8-c6)"
black_replied() { ! uniform "$(black_cell 1)" && uniform "$(row 2)"; }  # 2. Nf3 Nc6
wait_until 30 black_replied || fail "the move list does not show the fourth half-move"
click $((106 + 18)) $((171 + 7))  # EXIT
ends_cleanly "EXIT of the program that came back"
echo "e2e: 1 passed, 0 failed"
