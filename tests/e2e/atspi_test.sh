#!/usr/bin/env bash
# The real program as a screen reader meets it: Xvfb with no window manager, a private session
# bus and the accessibility bus (at-spi-bus-launcher, which starts the registry), the program
# with Qt's accessibility on, and tests/e2e/atspi_play.py, which reads and drives it through
# AT-SPI alone: no pixel is read and no point clicked.
#
#   atspi_test.sh <brenvik program> <folder with the seven wave files>
#
# The script starts and ends its own X server, buses and program, by their pids.
set -euo pipefail

program=$(realpath "$1")
sounds=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
# shellcheck source=screen.sh
. "$here/screen.sh"

begin_run atspi
bus_pid=""
launcher_pid=""
end_buses() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  end_run
}
trap end_buses EXIT

start_screen "$work" "$sounds" || fail "Xvfb did not start"

# The session bus, private to the run.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
bus_pid=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

# The accessibility bus and its registry, found by the program and the script through the
# session bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.log" &
launcher_pid=$!
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

# The desktop's browser, for the web entries: it notes each address it is given.
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/browser"
chmod +x "$work/browser"
export BROWSER="$work/browser"
unset DEFAULT_BROWSER

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
cd "$work/game"
"$program" --scale 1 >"$work/game.log" 2>&1 &
game_pid=$!

if ! /usr/bin/python3 "$here/atspi_play.py" "$game_pid" "$work/opened"; then
  shot
  fail "see the lines above"
fi
# EXIT was pressed through AT-SPI: the program ends by itself.
for _ in $(seq 300); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "EXIT did not end the program"
wait "$game_pid" || fail "the program ended with status $?"
game_pid=""
echo "atspi: passed"
