#!/usr/bin/python3
"""Drives the running game through AT-SPI alone, as a screen reader would.

    atspi_play.py <pid of the game> <file the run's browser notes addresses in>

Finds the game's application on the accessibility bus, walks its whole tree and fails on a
visible leaf that is unnamed, a bare filler, or a button without an action; presses WHITE; gives
the board the focus and plays e2-e4 with arrow and Enter key events, reading the focused cell's
name after each key; waits for the computer's reply by the cells' names and by the status
object's name-change event; presses each level and reads it back as chosen, BACK and PLAY
(heard through the status object), ROTATE BOARD (read in the cells' order), the two switches
(named as painted, then pressed back), NEW GAME with the panel's levels and CANCEL, and BLACK
(the computer's first move heard); OPEN GAME and SAVE GAME (their dialogs closed by Cancel) and
the three web entries (the browser given their addresses); HINT, read on the status line, and
RESIGN with its question answered; opens NEW GAME, presses 2 PLAYERS,
plays a fool's mate by pressing cells and reads the result, steps BACK and NEXT through it;
presses EXIT. Every wait is for something observable, with a generous bound. Exits non-zero,
saying what failed, on the first fault.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

GAME_PID = int(sys.argv[1])
OPENED = sys.argv[2]  # the file the run's browser writes each address it is given to
BOUND = 60  # seconds any one wait may take on a busy machine

renamed = []  # (object, its new name) of every name-change event, as the events brought them


def fail(why):
    print("atspi_play: FAILED: " + why, file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition):
    end = time.monotonic() + BOUND
    while time.monotonic() < end:
        pump()
        try:
            value = condition()
        except Exception:  # an object may go while it is read
            value = None
        if value:
            return value
        time.sleep(0.05)
    fail("waited %d s for %s" % (BOUND, what))


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == GAME_PID:
            return app
    return None


def named(app, name, role=None):
    for acc in walk(app):
        if acc.name == name and (role is None or acc.getRole() == role) and showing(acc):
            return acc
    return None


def press(app, name, role=None):
    control = wait_for("a shown control named " + name, lambda: named(app, name, role))
    action = control.queryAction()
    if action.nActions == 0 or action.getName(0) != "Press":
        fail(name + " has no Press action")
    action.doAction(0)


def check_tree(app):
    faults = []
    buttons = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TABLE_CELL)
    for acc in walk(app):
        if acc.childCount > 0 or not showing(acc):
            continue
        role = acc.getRole()
        what = "%s %r" % (acc.getRoleName(), acc.name)
        if not acc.name:
            faults.append("unnamed " + what)
        if role == pyatspi.ROLE_FILLER:
            faults.append("bare filler " + what)
        # A disabled element (under the new-game panel's shield) offers nothing to press.
        if role in buttons and acc.getState().contains(pyatspi.STATE_ENABLED):
            try:
                if acc.queryAction().nActions == 0:
                    faults.append("no action on " + what)
            except NotImplementedError:
                faults.append("no action on " + what)
    if faults:
        fail("the tree has faults:\n  " + "\n  ".join(faults))


def board(app):
    return named(app, "Chess board", pyatspi.ROLE_TABLE)


def cell(table, name_start):
    for i in range(table.childCount):
        c = table.getChildAtIndex(i)
        if c.name.startswith(name_start):
            return c
    fail("no cell " + name_start)


def focused_cell(table):
    for i in range(table.childCount):
        c = table.getChildAtIndex(i)
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            return c.name
    return None


def key(name):
    keysym = {"Up": 0xFF52, "Return": 0xFF0D, "Tab": 0xFF09}[name]
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def open_dialog(app):
    """A dialog shown over the window (a message box is an alert), other than the new-game panel."""
    roles = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER, pyatspi.ROLE_ALERT)
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getRole() in roles and showing(window):
            return window
    return None


def opened():
    """The addresses the browser was given so far."""
    try:
        with open(OPENED) as f:
            return f.read().split()
    except FileNotFoundError:
        return []


def checked(app, name):
    control = named(app, name, pyatspi.ROLE_RADIO_BUTTON)
    return control is not None and control.getState().contains(pyatspi.STATE_CHECKED)


def on_name_change(event):
    # Nothing is asked of the game here: it may be busy (a glide holds its thread), and a call
    # that timed out would lose the event. The event brings the new name; whose it is, is asked
    # later, when the game answers (said()).
    name = event.any_data if isinstance(event.any_data, str) else None
    if event.source is not None:
        renamed.append((event.source, name))


def is_status(source):
    try:
        return source.getRole() == pyatspi.ROLE_STATUS_BAR
    except Exception:  # an object gone since its event (a closed dialog's) is not the status
        return False


def said():
    """The status object's names, in the order its name-change events came."""
    return [name if name is not None else source.name
            for source, name in renamed if is_status(source)]


def main():
    app = wait_for("the game on the accessibility bus", find_app)
    # Registered once the game is on the bus, so that the registry tells the game of the
    # listener then: registered while the game was still joining the bus, on a loaded machine,
    # the listener heard no event at all.
    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    wait_for("the new-game panel", lambda: named(app, "New game", pyatspi.ROLE_DIALOG))
    check_tree(app)
    for entry in ("WHITE", "BLACK", "2 PLAYERS", "NOVICE", "MASTER", "CANCEL", "EXIT",
                  "OPEN GAME", "SAVE GAME"):
        wait_for(entry, lambda: named(app, entry))

    # A game as White, the board played by keys.
    press(app, "WHITE", pyatspi.ROLE_RADIO_BUTTON)
    wait_for("the panel to close", lambda: named(app, "New game") is None)
    check_tree(app)
    table = board(app)
    if table is None:
        fail("no table 'Chess board'")
    table.queryComponent().grabFocus()
    wait_for("the focus square e2", lambda: focused_cell(table) == "e2, white pawn")
    expected = ["e2, white pawn, picked up", "e3, empty, can move here",
                "e4, empty, can move here", "e4, white pawn"]
    for k, name in zip(["Return", "Up", "Up", "Return"], expected):
        key(k)
        wait_for("the focused cell to read %r" % name, lambda: focused_cell(table) == name)
        print("atspi_play: %s -> %s" % (k, name))
    # The computer's reply: a black piece leaves its first rank or pawn row, and the status says so.
    wait_for("the status object to tell Black's move",
             lambda: any(s.startswith("Black: ") for s in said()))
    reply = [s for s in said() if s.startswith("Black: ")][-1]
    print("atspi_play: heard %r" % reply)
    words = reply.split(". ")[0].split()  # "Black:", piece, from, "to"/"takes", ..., to
    to_square = words[-1]
    wait_for("cell %s to show the black %s" % (to_square, words[1]),
             lambda: cell(table, to_square + ",").name == "%s, black %s" % (to_square, words[1]))

    # The left column's levels, each pressed and read back as the one chosen.
    for level in ("MASTER", "DIFFICULT", "MIDDLE", "NORMAL", "NOVICE"):
        press(app, level, pyatspi.ROLE_RADIO_BUTTON)
        wait_for(level + " chosen", lambda: checked(app, level))
    # BACK takes the reply back (the computer then waits), PLAY lets it answer again.
    heard = len(said())
    press(app, "BACK")
    wait_for("BACK to tell the position after 1. e4",
             lambda: any(s.startswith("White: pawn e2 to e4.") for s in said()[heard:]))
    heard = len(said())
    press(app, "PLAY")
    wait_for("the computer's reply after PLAY",
             lambda: any(s.startswith("Black: ") for s in said()[heard:]))
    # The switches are named as they are painted, and say so once pressed.
    for shown, pressed in (("ROTATE BOARD", None), ("HIDE BOARDLINES", "SHOW BOARDLINES"),
                           ("SOUND ON", "SOUND OFF")):
        press(app, shown)
        if pressed:
            press(app, pressed)
            wait_for(shown + " again", lambda: named(app, shown))
    wait_for("the board turned", lambda: table.getChildAtIndex(0).name.startswith("h1,"))
    press(app, "ROTATE BOARD")
    wait_for("the board turned back", lambda: table.getChildAtIndex(0).name.startswith("a8,"))
    print("atspi_play: levels, BACK, PLAY, ROTATE BOARD, HIDE BOARDLINES and SOUND ON pressed")
    # The panel: CANCEL closes it; BLACK lets the computer open as White.
    press(app, "NEW GAME")
    panel = wait_for("the new-game panel", lambda: named(app, "New game", pyatspi.ROLE_DIALOG))
    for level in ("MASTER", "DIFFICULT", "NORMAL", "MIDDLE", "NOVICE"):  # the panel's own
        control = wait_for(level + " in the panel",
                           lambda: named(panel, level, pyatspi.ROLE_RADIO_BUTTON))
        control.queryAction().doAction(0)
        wait_for(level + " chosen in the panel", lambda: named(
            panel, level, pyatspi.ROLE_RADIO_BUTTON).getState().contains(pyatspi.STATE_CHECKED))
    press(app, "CANCEL")
    wait_for("the panel to close", lambda: named(app, "New game") is None)
    heard = len(said())
    press(app, "NEW GAME")
    press(app, "BLACK", pyatspi.ROLE_RADIO_BUTTON)
    wait_for("the computer's first move as White",
             lambda: any(s.startswith("White: ") for s in said()[heard:]))
    print("atspi_play: CANCEL and BLACK pressed; heard %r" % [t for t in said() if t.startswith("White: ")][-1])
    # The file entries open their dialog, closed again by its Cancel; the web entries hand their
    # address to the desktop's browser (the run's own, which notes what it is given).
    for entry in ("OPEN GAME", "SAVE GAME"):
        press(app, entry)
        dialog = wait_for("the dialog of " + entry, lambda: open_dialog(app))
        cancel = wait_for("its Cancel", lambda: named(dialog, "Cancel", pyatspi.ROLE_PUSH_BUTTON))
        cancel.queryAction().doAction(0)
        wait_for("the dialog of %s to close" % entry, lambda: open_dialog(app) is None)
    for count, entry in enumerate(("RULES", "BRENVIK.ORG", "SUPPORT"), start=1):
        press(app, entry)
        wait_for(entry + "'s address opened", lambda: len(opened()) == count)
    print("atspi_play: OPEN GAME and SAVE GAME pressed and cancelled; opened %s" % opened())
    # HINT: the person's move on the status line. RESIGN asks first, then ends the game.
    heard = len(said())
    press(app, "HINT")
    hinted = lambda: [s for s in said()[heard:] if " - HINT: " in s and "THINKING" not in s]
    print("atspi_play: heard %r" % wait_for("the hint on the status line", hinted)[-1])
    press(app, "RESIGN")
    dialog = wait_for("the question before resigning", lambda: open_dialog(app))
    resign = wait_for("its Resign", lambda: named(dialog, "Resign", pyatspi.ROLE_PUSH_BUTTON))
    resign.queryAction().doAction(0)
    wait_for("the resignation's banner", lambda: named(app, "BLACK RESIGNS - WHITE WINS"))
    wait_for("the resignation told", lambda: any("BLACK RESIGNS - WHITE WINS" in s for s in said()))
    print("atspi_play: HINT and RESIGN pressed")

    # A game of two players, a fool's mate by pressing cells.
    press(app, "NEW GAME")
    wait_for("the new-game panel", lambda: named(app, "New game", pyatspi.ROLE_DIALOG))
    press(app, "2 PLAYERS")
    wait_for("the panel to close", lambda: named(app, "New game") is None)
    for frm, to in (("f2", "f3"), ("e7", "e5"), ("g2", "g4"), ("d8", "h4")):
        c = cell(table, frm + ",")
        c.queryAction().doAction(0)
        wait_for(frm + " picked up", lambda: cell(table, frm + ",").name.endswith("picked up"))
        cell(table, to + ",").queryAction().doAction(0)
        wait_for("the move to " + to, lambda: not cell(table, to + ",").name.endswith("empty"))
    result = wait_for("the result", lambda: [s for s in said() if "CHECKMATE" in s])
    print("atspi_play: heard %r" % result[-1])
    if result[-1] != "Black: queen d8 to h4, checkmate. CHECKMATE - BLACK WINS":
        fail("the result was told as %r" % result[-1])
    wait_for("the result banner", lambda: named(app, "CHECKMATE - BLACK WINS"))
    # BACK and NEXT step through the finished game, heard move by move.
    heard = len(said())
    press(app, "BACK")
    wait_for("BACK to tell 2. g4", lambda: any(t.startswith("White: pawn g2 to g4.")
                                              for t in said()[heard:]))
    heard = len(said())
    press(app, "NEXT")
    wait_for("NEXT to tell the mate", lambda: any("CHECKMATE" in t for t in said()[heard:]))
    check_tree(app)  # the banner and the list's rows among the leaves
    press(app, "EXIT")


main()
