#include "app/move_table.h"

#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "app/window_colours.h"
#include "platform/font.h"

namespace {

// White's cell of the first row when Black moves first.
const QString kBlackStarts = QStringLiteral("...");

// Cells are drawn by hand: the style's text margins (three pixels a side) would not leave room
// for "exd8=Q+" in a column of the list's width.
class TMoveCellDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool marked = option.state & QStyle::State_Selected;
    painter->save();
    if (marked) painter->fillRect(option.rect, option.palette.color(QPalette::Highlight));
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(marked                 ? option.palette.color(QPalette::HighlightedText)
                    : foreground.isValid() ? foreground.value<QBrush>().color()
                                           : option.palette.color(QPalette::Text));
    painter->setFont(option.font);
    const int stored = index.data(Qt::TextAlignmentRole).toInt();
    const int alignment = stored ? stored : int(Qt::AlignLeft | Qt::AlignVCenter);
    // The margin lies on the side the text is aligned to; the other side may take the text to
    // the cell's edge.
    const int margin = TMoveTable::kCellMargin;
    const QRect text = alignment & Qt::AlignRight  ? option.rect.adjusted(0, 0, -margin, 0)
                       : alignment & Qt::AlignLeft ? option.rect.adjusted(margin, 0, 0, 0)
                                                   : option.rect;
    painter->drawText(text, alignment, index.data(Qt::DisplayRole).toString());
    painter->restore();
  }
};

QString ScrollBarStyle() {
  const auto rgb = [](const QColor& c) { return c.name(QColor::HexRgb); };
  return QString(
             "QScrollBar:vertical { background: %1; width: %2px; margin: 0; border: none; }"
             "QScrollBar::handle:vertical { background: %3; min-height: 20px; border-radius: "
             "%4px; }"
             "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: "
             "none; background: none; }"
             "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
      .arg(rgb(kNavy))
      .arg(TMoveTable::kScrollBarWidth)
      .arg(rgb(kRuleBlue))
      .arg(TMoveTable::kScrollBarWidth / 2);
}

}  // namespace

TMoveTable::TMoveTable(QWidget* parent) : QTableWidget(0, 3, parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setItemDelegate(new TMoveCellDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);

  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, kNavy);
  palette.setColor(QPalette::Text, Qt::white);
  // The marked cell looks the same whether or not the table has the keyboard focus.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Highlight, kRuleBlue);
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  setPalette(palette);
  TFont font;
  font.Name = "Arial";
  font.Bold = true;
  font.SetHeight(11);
  setFont(font.ToQFont());
  StyleScrollBar();
  QHeaderView* header = horizontalHeader();
  header->setMinimumSectionSize(1);
  header->setSectionResizeMode(NumberColumn, QHeaderView::Fixed);
  header->setSectionResizeMode(WhiteColumn, QHeaderView::Stretch);
  header->setSectionResizeMode(BlackColumn, QHeaderView::Stretch);
  FitNumberColumn(QString());

  connect(this, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int, int) { CurrentCellChanged(row, column); });
}

void TMoveTable::SetRowHeight(int height) {
  verticalHeader()->setMinimumSectionSize(height);
  verticalHeader()->setDefaultSectionSize(height);
  for (int row = 0; row < rowCount(); ++row) setRowHeight(row, height);
  FitNumberColumn(QString());
}

void TMoveTable::StyleScrollBar() {
  verticalScrollBar()->setStyleSheet(ScrollBarStyle());
}

void TMoveTable::FitNumberColumn(const QString& widest) {
  // At least two digits wide, so that the moves do not shift at move 10.
  const int width =
      std::max(fontMetrics().horizontalAdvance("88."), fontMetrics().horizontalAdvance(widest));
  horizontalHeader()->resizeSection(NumberColumn, width + kCellMargin);
}

void TMoveTable::SetCell(int row, int column, const QString& text, bool halfMove) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(halfMove ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
  if (column == NumberColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (!halfMove) item->setForeground(kIceBlue);
  setItem(row, column, item);
}

void TMoveTable::SetMoves(const std::vector<SanMoveLine>& moves, const QString& result) {
  const QSignalBlocker blocker(this);
  clearSpans();
  setRowCount(0);
  halfMoves_ = static_cast<int>(moves.size());
  firstOffset_ = !moves.empty() && !moves.front().White ? 1 : 0;
  result_ = result;
  const int moveRows = (halfMoves_ + firstOffset_ + 1) / 2;
  setRowCount(moveRows + (result.isEmpty() ? 0 : 1));
  QString widestNumber;
  for (int i = 0; i < halfMoves_; ++i) {
    const SanMoveLine& move = moves[static_cast<std::size_t>(i)];
    const int row = (i + firstOffset_) / 2;
    if (move.White || i == 0) {
      const QString number = QString::number(move.Move) + '.';
      if (number.size() > widestNumber.size()) widestNumber = number;
      SetCell(row, NumberColumn, number, false);
    }
    if (!move.White && i == 0) SetCell(row, WhiteColumn, kBlackStarts, false);
    SetCell(row, move.White ? WhiteColumn : BlackColumn, QString::fromStdString(move.San), true);
  }
  FitNumberColumn(widestNumber);
  if (!result.isEmpty()) {
    setSpan(moveRows, 0, 1, columnCount());
    auto* item = new QTableWidgetItem(result);
    // A score, not a move: it cannot be marked, and choosing it shows nothing new.
    item->setFlags(Qt::NoItemFlags);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(kHeadingGold);
    setItem(moveRows, 0, item);
  }
}

int TMoveTable::HalfMoveAt(int row, int column) const {
  if (row < 0 || (column != WhiteColumn && column != BlackColumn)) return -1;
  const int index = 2 * row + (column - WhiteColumn) - firstOffset_;
  return index >= 0 && index < halfMoves_ ? index : -1;
}

QTableWidgetItem* TMoveTable::HalfMoveItem(int index) const {
  if (index < 0 || index >= halfMoves_) return nullptr;
  const int cell = index + firstOffset_;
  return item(cell / 2, WhiteColumn + cell % 2);
}

QStringList TMoveTable::RowTexts() const {
  QStringList rows;
  for (int row = 0; row < rowCount(); ++row) {
    QString text;
    for (int column = 0; column < columnCount(); ++column) {
      const QTableWidgetItem* cell = item(row, column);
      if (!cell) continue;
      if (cell->text() == kBlackStarts)
        text.chop(1);  // "12. ..." is written "12..." in movetext
      else if (!text.isEmpty())
        text += ' ';
      text += cell->text();
    }
    rows << text;
  }
  return rows;
}

void TMoveTable::Mark(int index) {
  const QSignalBlocker blocker(this);
  if (QTableWidgetItem* cell = HalfMoveItem(index)) {
    setCurrentItem(cell, QItemSelectionModel::ClearAndSelect);
  } else {
    setCurrentIndex(QModelIndex());
    clearSelection();
  }
}

void TMoveTable::CurrentCellChanged(int row, int column) {
  const int index = HalfMoveAt(row, column);
  if (index >= 0) emit HalfMoveChosen(index);
}

QModelIndex TMoveTable::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  if (halfMoves_ == 0) return currentIndex();
  const int marked = Marked();
  int target = marked;
  switch (action) {
    case MoveDown:
      target = marked < 0 ? 0 : marked + 2;
      break;
    case MoveUp:
      target = marked - 2;
      break;
    case MoveRight:
    case MoveNext:
      target = marked + 1;
      break;
    case MoveLeft:
    case MovePrevious:
      target = marked - 1;
      break;
    case MoveHome:
      target = 0;
      break;
    case MoveEnd:
      target = halfMoves_ - 1;
      break;
    default:
      break;
  }
  const QTableWidgetItem* cell = HalfMoveItem(target);
  return cell ? indexFromItem(cell) : currentIndex();
}

void TMoveTable::mousePressEvent(QMouseEvent* event) {
  // Only a half-move's cell answers: a click on a number, the result or below the moves leaves
  // the mark where it is.
  const QModelIndex at = indexAt(event->position().toPoint());
  if (HalfMoveAt(at.row(), at.column()) < 0) {
    event->accept();
    return;
  }
  QTableWidget::mousePressEvent(event);
}

bool TMoveTable::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // Not ours: the window's shortcut copies the whole game.
    event->ignore();
    return true;
  }
  return QTableWidget::event(event);
}

void TMoveTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    event->ignore();
    return;
  }
  QTableWidget::keyPressEvent(event);
}
