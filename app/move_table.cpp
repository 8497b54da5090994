#include "app/move_table.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/focus_frame.h"
#include "app/window_colours.h"
#include "platform/font.h"

namespace {

// White's cell of the first row when Black moves first.
const QString kBlackStarts = QStringLiteral("...");

// The scroll bar's handle is never shorter than this, at kRowHeight.
constexpr int kMinHandleLength = 20;

// A length given for rows of kRowHeight, for rows of `rowHeight`.
int ForRowHeight(int length, int rowHeight) {
  return std::max(length,
                  (length * rowHeight + TMoveTable::kRowHeight / 2) / TMoveTable::kRowHeight);
}

}  // namespace

TMoveTable::TMoveTable(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Painted by hand, so a screen reader learns the list from its name and description: the
  // heading the window shows above it, and the rows as movetext.
  setAccessibleName("History");
  TFont font;
  font.Name = "Arial";
  font.Bold = true;
  font.SetHeight(11);
  setFont(font.ToQFont());
}

void TMoveTable::SetMoves(const std::vector<SanMoveLine>& moves, const QString& result) {
  rows_.clear();
  halfMoves_ = static_cast<int>(moves.size());
  firstOffset_ = !moves.empty() && !moves.front().White ? 1 : 0;
  result_ = result;
  marked_ = -1;
  widestNumber_.clear();
  rows_.resize(static_cast<std::size_t>((halfMoves_ + firstOffset_ + 1) / 2));
  for (int i = 0; i < halfMoves_; ++i) {
    const SanMoveLine& move = moves[static_cast<std::size_t>(i)];
    Row& row = rows_[static_cast<std::size_t>((i + firstOffset_) / 2)];
    if (move.White || i == 0) {
      row.Cells[NumberColumn] = QString::number(move.Move) + '.';
      if (row.Cells[NumberColumn].size() > widestNumber_.size())
        widestNumber_ = row.Cells[NumberColumn];
    }
    if (!move.White && i == 0) row.Cells[WhiteColumn] = kBlackStarts;
    row.Cells[move.White ? WhiteColumn : BlackColumn] = QString::fromStdString(move.San);
  }
  numberWidth_ = -1;
  setAccessibleDescription(RowTexts().join('\n'));
  if (QAccessible::isActive()) {
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
  ScrollTo(scroll_);
  update();
}

int TMoveTable::RowCount() const {
  return static_cast<int>(rows_.size()) + (result_.isEmpty() ? 0 : 1);
}

QString TMoveTable::CellText(int row, int column) const {
  if (column < 0 || column >= ColumnCount || row < 0) return {};
  if (row < static_cast<int>(rows_.size()))
    return rows_[static_cast<std::size_t>(row)].Cells[column];
  return row == static_cast<int>(rows_.size()) && column == NumberColumn ? result_ : QString();
}

int TMoveTable::HalfMoveAt(int row, int column) const {
  if (row < 0 || (column != WhiteColumn && column != BlackColumn)) return -1;
  const int index = 2 * row + (column - WhiteColumn) - firstOffset_;
  return index >= 0 && index < halfMoves_ ? index : -1;
}

int TMoveTable::NumberColumnWidth() const {
  if (numberWidth_ < 0) {
    // At least two digits wide, so that the moves do not shift at move 10.
    const QFontMetrics metrics = fontMetrics();
    numberWidth_ = std::max(metrics.horizontalAdvance(QStringLiteral("88.")),
                            metrics.horizontalAdvance(widestNumber_)) +
                   kCellMargin;
  }
  return numberWidth_;
}

int TMoveTable::ColumnWidth(int column) const {
  const int number = NumberColumnWidth();
  const int moves = std::max(0, RowsWidth() - number);
  switch (column) {
    case NumberColumn:
      return number;
    case WhiteColumn:
      return (moves + 1) / 2;  // the odd pixel, if any, goes to the first
    case BlackColumn:
      return moves / 2;
    default:
      return 0;
  }
}

int TMoveTable::BarWidth() const {
  return ForRowHeight(kScrollBarWidth, rowHeight_);
}

bool TMoveTable::ScrollBarShown() const {
  return ContentHeight() > height();
}

int TMoveTable::RowsWidth() const {
  return width() - (ScrollBarShown() ? BarWidth() : 0);
}

QRect TMoveTable::RowRect(int row) const {
  return QRect(0, row * rowHeight_ - scroll_, RowsWidth(), rowHeight_);
}

QRect TMoveTable::CellRect(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount) return {};
  const QRect line = RowRect(row);
  if (row == static_cast<int>(rows_.size())) return line;  // the result, across the table
  int left = 0;
  for (int c = 0; c < column; ++c) left += ColumnWidth(c);
  return QRect(left, line.top(), ColumnWidth(column), rowHeight_);
}

QRect TMoveTable::HalfMoveRect(int index) const {
  if (index < 0 || index >= halfMoves_) return {};
  const int cell = index + firstOffset_;
  return CellRect(cell / 2, WhiteColumn + cell % 2);
}

int TMoveTable::RowAt(int y) const {
  if (y < 0 || y >= height()) return -1;
  const int row = (y + scroll_) / rowHeight_;
  return row < RowCount() ? row : -1;
}

int TMoveTable::ColumnAt(int x) const {
  if (x < 0 || x >= RowsWidth()) return -1;
  int right = 0;
  for (int column = 0; column < ColumnCount; ++column) {
    right += ColumnWidth(column);
    if (x < right) return column;
  }
  return -1;
}

QStringList TMoveTable::RowTexts() const {
  QStringList texts;
  for (const Row& row : rows_) {
    QString text;
    for (const QString& cell : row.Cells) {
      if (cell.isEmpty()) continue;
      if (cell == kBlackStarts)
        text.chop(1);  // "12. ..." is written "12..." in movetext
      else if (!text.isEmpty())
        text += ' ';
      text += cell;
    }
    texts << text;
  }
  if (!result_.isEmpty()) texts << result_;
  return texts;
}

void TMoveTable::SetRowHeight(int height) {
  rowHeight_ = std::max(1, height);
  ScrollTo(scroll_);
  update();
}

void TMoveTable::Mark(int index) {
  const int marked = index >= 0 && index < halfMoves_ ? index : -1;
  if (marked == marked_) return;
  marked_ = marked;
  update();
}

int TMoveTable::MaxScroll() const {
  return std::max(0, ContentHeight() - height());
}

void TMoveTable::ScrollTo(int offset) {
  const int scroll = std::clamp(offset, 0, MaxScroll());
  if (scroll == scroll_) return;
  scroll_ = scroll;
  update();
}

void TMoveTable::ScrollToHalfMove(int index) {
  const QRect cell = HalfMoveRect(index);
  if (cell.isEmpty()) return;
  if (cell.top() < 0)
    ScrollTo(scroll_ + cell.top());
  else if (cell.bottom() >= height())
    ScrollTo(scroll_ + cell.bottom() + 1 - height());
}

void TMoveTable::ScrollToBottom() {
  ScrollTo(MaxScroll());
}

QRect TMoveTable::HandleRect() const {
  const int content = ContentHeight();
  const int track = height();
  if (content <= track) return {};
  // As a scroll bar without arrows sizes it: the handle is to the track as the table's height is
  // to the rows'.
  const int length = std::min(track, std::max(ForRowHeight(kMinHandleLength, rowHeight_),
                                              static_cast<int>(qint64(track) * track / content)));
  const int top = static_cast<int>(qint64(track - length) * scroll_ / MaxScroll());
  return QRect(width() - BarWidth(), top, BarWidth(), length);
}

void TMoveTable::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kNavy);
  if (RowCount() > 0) {
    painter.setFont(font());
    const int first = std::max(0, (event->rect().top() + scroll_) / rowHeight_);
    for (int row = first; row < RowCount(); ++row) {
      if (RowRect(row).top() > event->rect().bottom()) break;
      if (row == static_cast<int>(rows_.size())) {
        // A score, not a move: it cannot be marked, and choosing it shows nothing new.
        painter.setPen(kHeadingGold);
        painter.drawText(RowRect(row), Qt::AlignCenter, result_);
        continue;
      }
      for (int column = 0; column < ColumnCount; ++column) {
        const QString& text = rows_[static_cast<std::size_t>(row)].Cells[column];
        if (text.isEmpty()) continue;
        const QRect cell = CellRect(row, column);
        const int halfMove = HalfMoveAt(row, column);
        if (halfMove >= 0 && halfMove == marked_) painter.fillRect(cell, kRuleBlue);
        painter.setPen(halfMove >= 0 ? QColor(Qt::white) : kIceBlue);
        // The margin lies on the side the text is aligned to; the other side may take the
        // text to the cell's edge.
        if (column == NumberColumn)
          painter.drawText(cell.adjusted(0, 0, -kCellMargin, 0), Qt::AlignRight | Qt::AlignVCenter,
                           text);
        else
          painter.drawText(cell.adjusted(kCellMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           text);
      }
    }
  }
  const QRect handle = HandleRect();
  if (!handle.isEmpty()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRuleBlue);
    const qreal radius = handle.width() / 2.0;
    painter.drawRoundedRect(QRectF(handle), radius, radius);
  }
  if (focusFramed_) {
    // Where the keys are, as on the window's entries: a gold frame along the edges.
    DrawFocusFrame(painter, rect(), std::max(1, rowHeight_ / kRowHeight));
  }
}

void TMoveTable::focusInEvent(QFocusEvent* event) {
  // Framed when the keyboard brought the focus, not after a click on a move.
  focusFramed_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  QWidget::focusInEvent(event);
}

void TMoveTable::focusOutEvent(QFocusEvent* event) {
  focusFramed_ = false;
  QWidget::focusOutEvent(event);
}

void TMoveTable::resizeEvent(QResizeEvent*) {
  ScrollTo(scroll_);
}

void TMoveTable::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    numberWidth_ = -1;
    update();
  }
  QWidget::changeEvent(event);
}

void TMoveTable::PressRow(int row) {
  if (row < 0 || row >= RowCount() || halfMoves_ == 0) return;
  int index = HalfMoveAt(row, BlackColumn);
  if (index < 0) index = HalfMoveAt(row, WhiteColumn);
  if (index < 0) index = halfMoves_ - 1;  // the result's row
  if (index != marked_) Choose(index);
}

void TMoveTable::Choose(int index) {
  Mark(index);
  ScrollToHalfMove(index);
  emit HalfMoveChosen(index);
}

void TMoveTable::keyPressEvent(QKeyEvent* event) {
  int target = -1;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (plain ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Down:
      target = marked_ < 0 ? 0 : marked_ + 2;
      break;
    case Qt::Key_Up:
      target = marked_ - 2;
      break;
    case Qt::Key_Right:
      target = marked_ + 1;
      break;
    case Qt::Key_Left:
      target = marked_ - 1;
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = halfMoves_ - 1;
      break;
    default:
      break;
  }
  if (target >= 0 && target < halfMoves_ && target != marked_) {
    Choose(target);
    return;
  }
  // Not a move of the list, or none to go to: the window may have a use for the key (the copy
  // keys copy the whole game).
  event->ignore();
}

void TMoveTable::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint at = event->position().toPoint();
  if (ScrollBarShown() && at.x() >= RowsWidth()) {
    const QRect handle = HandleRect();
    if (at.y() < handle.top())
      ScrollTo(scroll_ - height());
    else if (at.y() > handle.bottom())
      ScrollTo(scroll_ + height());
    else
      dragFrom_ = at.y() - handle.top();
    return;
  }
  // Only a half-move's cell answers: a click on a number, the result or below the moves leaves
  // the mark where it is. Pressed on a half-move, the button chooses each one it is dragged over.
  const int index = HalfMoveAt(RowAt(at.y()), ColumnAt(at.x()));
  choosing_ = index >= 0;
  if (index >= 0 && index != marked_) Choose(index);
}

void TMoveTable::mouseMoveEvent(QMouseEvent* event) {
  if (choosing_) {
    const QPoint at = event->position().toPoint();
    const int index = HalfMoveAt(RowAt(at.y()), ColumnAt(at.x()));
    if (index >= 0 && index != marked_) Choose(index);
    return;
  }
  if (dragFrom_ < 0) return;
  const QRect handle = HandleRect();
  const int travel = height() - handle.height();
  if (travel <= 0) return;
  const int top = static_cast<int>(event->position().y()) - dragFrom_;
  ScrollTo(static_cast<int>(qint64(top) * MaxScroll() / travel));
}

void TMoveTable::mouseReleaseEvent(QMouseEvent*) {
  dragFrom_ = -1;
  choosing_ = false;
}

void TMoveTable::wheelEvent(QWheelEvent* event) {
  const QPoint pixels = event->pixelDelta();
  const int step = !pixels.isNull() ? -pixels.y()
                                    : -event->angleDelta().y() * QApplication::wheelScrollLines() *
                                          rowHeight_ / 120;
  const int before = scroll_;
  ScrollTo(scroll_ + step);
  // At either end the wheel is left to whatever lies under the table.
  if (scroll_ == before) event->ignore();
}
