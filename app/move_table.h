// TMoveTable: the move list of the game window, in standard algebraic notation. One row per move:
// its number, White's half-move and Black's half-move each in a cell of its own, and the game's
// result, once it has one, in a last row across the table.
//
// Contract:
// - Half-moves are counted from the first one listed, 0 up, whichever side played it. A game that
//   starts with Black to move shows "..." in White's cell of its first row.
// - SetMoves replaces the whole content and marks nothing; it emits nothing.
// - Only half-move cells can be marked or chosen. Mark(i) marks half-move i (-1: none) and emits
//   nothing; HalfMoveChosen(i) comes only from a person: a click on a half-move's cell, or an
//   arrow key, Home or End while the table has the keyboard focus (Up and Down go to the same
//   side's move one row up or down).
// - Every cell fits its text with kCellMargin to spare on the side it is aligned to (numbers to
//   the right, moves to the left), in the list's rectangle with its scroll bar shown: the number
//   column is as wide as the widest number listed, at least "88.", and the two move columns share
//   the rest equally.
// - The table leaves the copy key (Ctrl+C) to the window, which copies the whole game.
#pragma once

#include <string>
#include <vector>

#include <QStringList>
#include <QTableWidget>

#include "game/san.h"

class TMoveTable final : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 14;
  static constexpr int kCellMargin = 1;
  static constexpr int kScrollBarWidth = 6;
  enum Column { NumberColumn, WhiteColumn, BlackColumn };

  explicit TMoveTable(QWidget* parent);

  // The half-moves of the game (SanMoveList) and the result line ("" for none).
  void SetMoves(const std::vector<SanMoveLine>& moves, const QString& result);

  int HalfMoveCount() const { return halfMoves_; }
  // The cell of half-move `index`; null outside 0 .. HalfMoveCount() - 1.
  QTableWidgetItem* HalfMoveItem(int index) const;
  // The half-move of a cell; -1 for any other cell.
  int HalfMoveAt(int row, int column) const;
  QString ResultText() const { return result_; }
  // Each row as movetext writes it: "1. e4 e5", "12... Nf6", "0-1".
  QStringList RowTexts() const;

  // The height of every row (kRowHeight at the window's factor 1), after a change of font.
  void SetRowHeight(int height);

  void Mark(int index);
  int Marked() const { return HalfMoveAt(currentRow(), currentColumn()); }

 signals:
  void HalfMoveChosen(int index);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void StyleScrollBar();
  void SetCell(int row, int column, const QString& text, bool halfMove);
  void FitNumberColumn(const QString& widest);
  void CurrentCellChanged(int row, int column);

  int halfMoves_ = 0;
  int firstOffset_ = 0;  // 1 when the first half-move listed is Black's
  QString result_;
};
