// The choice of one game among the games of a PGN text: a small modal dialog listing each game as
// "White - Black, Event, Date" (unknown parts left out), the first one chosen at the start.
//
// Contract: ChooseGame runs the dialog and returns the index of the game chosen (OK, Enter or a
// double click), or -1 when the player cancels. GameSummary gives a game's line of the list.
#pragma once

#include <vector>

#include <QString>
#include <QWidget>

#include "game/pgn.h"

QString GameSummary(const PgnGame& game);
int ChooseGame(QWidget* parent, const std::vector<PgnGame>& games);
