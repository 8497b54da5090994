// What screen readers see of the game window besides the board (whose table is the board's own):
// the active areas as push and radio buttons, the panels as groups that leave out what only
// decorates or shields, the move list as a table of one column (a cell per row of moves, pressed
// to show the row's last move), and the status object.
//
// Contract:
// - InstallWindowAccessibility() registers the window's factory with Qt once; it makes no
//   interface. Interfaces are made when a screen reader (or a test) first asks for an element's,
//   and read the element's state each time they are asked, so elements need not keep them up to
//   date.
// - An element marked with HideFromScreenReaders() is left out of its parent's children, provided
//   the parent was given a role with SetAccessibleRole(). Only the direct parent filters.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

void InstallWindowAccessibility();

// A plain container's role and name for screen readers (a dialog, a pane); it then leaves out its
// children marked hidden. The name is read when asked for (no event at start); without one the
// widget's own accessible name stands.
void SetAccessibleRole(QWidget* container, QAccessible::Role role, const QString& name = {});
// Pictures that only decorate and the click shield: not shown to screen readers.
void HideFromScreenReaders(QWidget* element);
