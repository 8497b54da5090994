#!/usr/bin/env bash
# The game as a player gets it: the Debian packages are made from the build folder (cpack -G DEB)
# and checked (lintian, the AppStream metainfo, the desktop entry); brenvik is installed with
# apt-get, started by its desktop entry's command from a folder without wave files on a
# 1920 x 1080 screen (Xvfb, no window manager), plays e2-e4 with its sound, ends by Ctrl+Q, and
# is removed: nothing of the package is left. Installing needs root (CI runs as root); as anyone
# else, or where brenvik is installed already, the run is skipped (status 77) and says why.
#
#   package_test.sh <build folder>
#   package_test.sh --built <brenvik program>
#
# With --built, the program of the build folder is started the same way from another folder, with
# nothing made, installed or removed: it finds its sounds beside itself.
set -euo pipefail
# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"

skip() {
  echo "package: skipped: $*"
  exit 77
}

if [ "$1" = --built ]; then
  program=$(realpath "$2")
  build=""
else
  build=$(realpath "$1")
  [ "$(id -u)" = 0 ] || skip "installing the package needs root"
  status=$(dpkg-query -W -f='${db:Status-Status}' brenvik 2>/dev/null || true)
  [ "$status" != installed ] || skip "brenvik is installed on this machine already"
fi

begin_run e2e-package
installed=""
remove_package() {
  [ -n "$installed" ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq brenvik >/dev/null 2>&1
  installed=""
}
trap 'remove_package; end_run' EXIT

# --- Make the packages and check them -----------------------------------------------------------
if [ -n "$build" ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
  deb=$(ls "$work"/deb/brenvik_*.deb)
  dev=$(ls "$work"/deb/libbrenvik-dev_*.deb)
  # Errors fail the run; warnings are printed for the reader (README's packaging section explains
  # the ones that remain).
  lintian --tag-display-limit 0 "$deb" "$dev" >"$work/lintian.log" 2>&1 || true
  sed 's/^/lintian: /' "$work/lintian.log"
  grep -q '^E:' "$work/lintian.log" && fail "lintian found errors"
  mkdir "$work/unpacked"
  dpkg-deb -x "$deb" "$work/unpacked"
  appstreamcli validate --no-net "$work"/unpacked/usr/share/metainfo/*.metainfo.xml >"$work/as.log" 2>&1 ||
    fail "appstreamcli: $(cat "$work/as.log")"
  desktop-file-validate "$work/unpacked/usr/share/applications/brenvik.desktop" ||
    fail "desktop-file-validate found faults"

  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || fail "apt-get install: $(cat "$work/apt.log")"
  installed=yes
  dpkg-query -L brenvik >"$work/files"
  # The menu's command, run with the folders a desktop session has on its PATH.
  command=$(sed -n 's/^Exec=//p' /usr/share/applications/brenvik.desktop)
  export PATH="/usr/local/games:/usr/games:$PATH"
else
  command=$program
fi

# --- Start it from a folder without wave files, with SDL's disk driver for a sound card ---------
start_screen "$work" "$(dirname "$0")/../../assets/sounds" 1920x1080 || fail "Xvfb did not start"
rm "$work"/game/*.wav
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
# shellcheck disable=SC2086  # the desktop entry's command is split into words as a menu does
start_game $command

# The 1920 x 1080 screen's factor, 1.75, as in scaled_test.sh: the 1400 x 1050 layout at (260, 14).
panel_x=260
panel_y=14
board_x=$((panel_x + 252 + 72))
board_y=$((panel_y + 25 + 68))
square=94
empty() { uniform "50x50+$(($(centre_x "$1" "$2") - 25))+$(($(centre_y "$1" "$2") - 25))"; }
occupied() { ! empty "$@"; }

sleep 1
xdotool mousemove $((panel_x + (323 * 7 + 2) / 4)) $((panel_y + (317 * 7 + 2) / 4)) click 1  # 2 PLAYERS
wait_until 30 occupied e 2 || fail "no game after 2 PLAYERS"

# The move's own sound: the device of the panel's sound is first left to close (it does when
# silent for a while; the disk driver's file then stops growing), so that the move opens it again.
# Each time the device opens, the driver names its file on standard error and starts it anew.
opens() { grep -c 'Writing to file' "$work/game.log" || true; }
size() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }
# Still for 1.5 s, three times a refresh of the driver's thread that a loaded machine may delay.
still() {
  local was
  was=$(size)
  sleep 1.5
  [ "$(size)" = "$was" ]
}
for _ in $(seq 20); do still && break; done
still || fail "the sound device did not close when silent"
opened_before=$(opens)
sounded() {
  [ "$(opens)" != "$opened_before" ] &&
    [ "$(tr -d '\0' <"$work/audio.raw" | head -c 1 | wc -c)" = 1 ]
}
x1=$(centre_x e 2) y1=$(centre_y e 2) y2=$(centre_y e 4)
xdotool mousemove "$x1" "$y1" mousedown 1
for step in $(seq 12); do
  xdotool mousemove "$x1" $((y1 + (y2 - y1) * step / 12))
  sleep 0.03
done
xdotool mouseup 1
played() { empty e 2 && occupied e 4 && tinted e 2 && tinted e 4; }
wait_until 30 played || fail "e2-e4 was not played by the drag"
for _ in $(seq 300); do sounded && break; sleep 0.1; done
sounded || fail "the move made no sound: $(cat "$work/game.log")"
grep -q 'sound file' "$work/game.log" && fail "a sound was missing: $(cat "$work/game.log")"

# --- Ctrl+Q ends it -------------------------------------------------------------------------------
xdotool key ctrl+q
ends_cleanly Ctrl+Q

# --- Removed: no file of the package is left, and no folder that only it used ------------------
if [ -n "$build" ]; then
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq brenvik >"$work/apt.log" 2>&1 ||
    fail "apt-get remove: $(cat "$work/apt.log")"
  installed=""
  status=$(dpkg-query -W -f='${db:Status-Status}' brenvik 2>/dev/null || true)
  [ -z "$status" ] || [ "$status" = not-installed ] ||
    fail "after apt-get remove, dpkg has brenvik as '$status'"
  while read -r path; do
    [ -e "$path" ] || continue
    if [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    fail "left behind: $path"
  done <"$work/files"
  echo "package: $(wc -l <"$work/files") paths installed and removed"
fi
echo "e2e package: 1 passed, 0 failed"
