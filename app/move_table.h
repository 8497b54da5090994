// TMoveTable: the move list of the game window, in standard algebraic notation. One row per move:
// its number, White's half-move and Black's half-move each in a cell of its own, and the game's
// result, once it has one, in a last row across the table.
//
// Contract:
// - Half-moves are counted from the first one listed, 0 up, whichever side played it. A game that
//   starts with Black to move shows "..." in White's cell of its first row.
// - SetMoves replaces the whole content and marks nothing; it emits nothing.
// - Only half-move cells can be marked or chosen. Mark(i) marks half-move i (-1: none) and emits
//   nothing; HalfMoveChosen(i) comes only from a person: a press on a half-move's cell other than
//   the marked one, or a drag onto it from such a press, or an arrow key, Home or End while the
//   table has the keyboard focus (Up and Down go to the same side's move one row up or down). Keys
//   it does not use go on to the window.
// - Every cell fits its text with kCellMargin to spare on the side it is aligned to (numbers to
//   the right, moves to the left), in the list's rectangle with its scroll bar shown: the number
//   column is as wide as the widest number listed, at least "88.", and the two move columns share
//   the rest equally.
// - While Tab or Shift+Tab gave it the keyboard focus, a gold frame runs along its edges (a
//   click gives the focus without it).
// - The scroll bar shows only while the rows are taller than the list; the wheel, a drag of its
//   handle or a click beside the handle scroll the rows.
//
// The table is one painted widget rather than an item view: it lists a few hundred short texts at
// most, and an item view with its header views cost the window's start several milliseconds.
// Nothing is measured in the list's font until there is a row to lay out.
#pragma once

#include <vector>

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "game/san.h"

class TMoveTable final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 14;
  static constexpr int kCellMargin = 1;
  static constexpr int kScrollBarWidth = 6;
  enum Column { NumberColumn, WhiteColumn, BlackColumn, ColumnCount };

  explicit TMoveTable(QWidget* parent);

  // The half-moves of the game (SanMoveList) and the result line ("" for none).
  void SetMoves(const std::vector<SanMoveLine>& moves, const QString& result);

  int HalfMoveCount() const { return halfMoves_; }
  // The rows listed, the result's included.
  int RowCount() const;
  // The text of a cell; "" for an empty one. The result's row has its text in NumberColumn.
  QString CellText(int row, int column) const;
  // The half-move of a cell; -1 for any other cell.
  int HalfMoveAt(int row, int column) const;
  // Where a cell is drawn, in the table's coordinates as it is scrolled now: the result's row
  // spans the columns. Empty outside the rows listed.
  QRect CellRect(int row, int column) const;
  // The cell of half-move `index`; empty outside 0 .. HalfMoveCount() - 1.
  QRect HalfMoveRect(int index) const;
  int ColumnWidth(int column) const;
  // The width the columns share: the table's, less the scroll bar's while it shows.
  int RowsWidth() const;
  bool ScrollBarShown() const;
  QString ResultText() const { return result_; }
  // Each row as movetext writes it: "1. e4 e5", "12... Nf6", "0-1".
  QStringList RowTexts() const;
  // What a screen reader's press on a row does: chooses the row's last half-move (the result's
  // row: the game's last), as a person's click on that cell would; nothing for an empty list or
  // the marked half-move. Screen readers see the list as a table "History" of one column whose
  // cells are RowTexts() (window_accessible.h).
  void PressRow(int row);

  // The height of every row (kRowHeight at the window's factor 1), after a change of font. The
  // scroll bar keeps the same proportion to the row.
  void SetRowHeight(int height);

  void Mark(int index);
  int Marked() const { return marked_; }

  // The least scrolling that shows half-move `index` whole; the last row.
  void ScrollToHalfMove(int index);
  void ScrollToBottom();

 signals:
  void HalfMoveChosen(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Row {
    QString Cells[ColumnCount];
  };

  int ContentHeight() const { return RowCount() * rowHeight_; }
  int MaxScroll() const;
  void ScrollTo(int offset);
  int BarWidth() const;
  QRect HandleRect() const;
  // The number column's width, measured when first needed after a change of rows or font.
  int NumberColumnWidth() const;
  QRect RowRect(int row) const;
  // The row and column under a point of the table; -1 for none.
  int RowAt(int y) const;
  int ColumnAt(int x) const;
  void Choose(int index);

  std::vector<Row> rows_;
  int halfMoves_ = 0;
  int firstOffset_ = 0;  // 1 when the first half-move listed is Black's
  QString result_;
  QString widestNumber_;
  int marked_ = -1;
  int rowHeight_ = kRowHeight;
  int scroll_ = 0;                // pixels of rows above the table's top
  mutable int numberWidth_ = -1;  // -1: not measured
  int dragFrom_ = -1;         // while the handle is dragged: the pointer's y less the handle's top
  bool choosing_ = false;     // while the button pressed on a half-move is held
  bool focusFramed_ = false;  // the focus came by Tab or Shift+Tab
};
