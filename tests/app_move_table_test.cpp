// The move list in standard notation: one row per move with White's and Black's half-moves in
// cells of their own, a game set up with Black to move, and the widest rows in the list's width.
#include <QApplication>
#include <QFontMetrics>
#include <QWheelEvent>

#include "app/window_colours.h"
#include "tests/app_fixture.h"

TEST_F(WindowTest, EachMoveIsARowWithItsHalfMovesInCellsOfTheirOwn) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {D7, D5}, {E4, D5}, {G8, F6}, {F1, B5}, {C7, C6}, {D5, C6}, {D8, D7}});
  Play({{C6, B7}, {D7, B5}, {B7, A8}});  // a promotion to a queen (the board's default piece)
  TMoveTable* list = window_->MoveList;
  EXPECT_EQ(ListLines(), (QStringList{"1. e4 d5", "2. exd5 Nf6", "3. Bb5+ c6", "4. dxc6 Qd7",
                                      "5. cxb7 Qxb5", "6. bxa8=Q"}));
  EXPECT_EQ(list->accessibleDescription(), ListLines().join('\n')) << "what a screen reader reads";
  ASSERT_EQ(HalfMovesListed(), 11);
  for (int i = 0; i < HalfMovesListed(); ++i) {
    const int column = i % 2 == 0 ? TMoveTable::WhiteColumn : TMoveTable::BlackColumn;
    EXPECT_EQ(list->HalfMoveRect(i), list->CellRect(i / 2, column)) << i;
    EXPECT_EQ(list->HalfMoveAt(i / 2, column), i);
  }
  for (int row = 0; row < list->RowCount(); ++row) {
    EXPECT_EQ(list->CellText(row, TMoveTable::NumberColumn), QString("%1.").arg(row + 1));
    EXPECT_EQ(list->HalfMoveAt(row, TMoveTable::NumberColumn), -1);
  }
  EXPECT_EQ(list->CellText(5, TMoveTable::BlackColumn), "") << "Black has not answered yet";
  EXPECT_EQ(list->HalfMoveAt(5, TMoveTable::BlackColumn), -1);
  EXPECT_TRUE(list->HalfMoveRect(11).isEmpty());
  EXPECT_EQ(MarkedHalfMove(), 10);
}

TEST_F(WindowTest, AGameSetUpWithBlackToMoveStartsItsListWithBlacksHalfMove) {
  Click(window_->TwoPlayersArea);
  SetUpFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 5 12");
  Settle();
  EXPECT_EQ(HalfMovesListed(), 0);
  Play({{F6, E4}, {E1, G1}, {E4, F2}});
  EXPECT_EQ(ListLines(), (QStringList{"12... Nxe4", "13. O-O Nxf2"}));
  TMoveTable* list = window_->MoveList;
  EXPECT_EQ(list->HalfMoveRect(0), list->CellRect(0, TMoveTable::BlackColumn));
  EXPECT_EQ(list->HalfMoveRect(1), list->CellRect(1, TMoveTable::WhiteColumn));
  EXPECT_EQ(list->CellText(0, TMoveTable::WhiteColumn), "...");
  EXPECT_EQ(list->HalfMoveAt(0, TMoveTable::WhiteColumn), -1);

  // BACK marks the cell of the shown position and leaves the board there; the start has none.
  Click(window_->BackArea);
  EXPECT_EQ(MarkedHalfMove(), 1);
  Click(window_->BackArea);
  EXPECT_EQ(MarkedHalfMove(), 0);
  EXPECT_EQ(Board().CurrentMove(), 13);
  EXPECT_TRUE(Board().WhiteToMove());
  Click(window_->BackArea);
  EXPECT_EQ(MarkedHalfMove(), -1);
  EXPECT_EQ(Board().CurrentMove(), 12);
  EXPECT_FALSE(Board().WhiteToMove());

  // A click on a cell shows the position right after its half-move.
  ClickHalfMove(1);
  EXPECT_EQ(MarkedHalfMove(), 1);
  EXPECT_EQ(Board().CurrentMove(), 13);
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(Board().Board()[G1], 'K');
  EXPECT_EQ(Board().Board()[F2], 'P');

  // Pressed on a cell and dragged over others, the button shows each position it passes.
  QTest::mousePress(list, Qt::LeftButton, {}, list->HalfMoveRect(0).center());
  EXPECT_EQ(MarkedHalfMove(), 0);
  EXPECT_EQ(Board().Board()[F2], 'P');
  for (const int index : {1, 2}) {
    const QPointF over = list->HalfMoveRect(index).center();
    QMouseEvent drag(QEvent::MouseMove, over, list->mapToGlobal(over), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list, &drag);
    EXPECT_EQ(MarkedHalfMove(), index);
  }
  QTest::mouseRelease(list, Qt::LeftButton, {}, list->HalfMoveRect(2).center());
  EXPECT_EQ(Board().Board()[F2], 'n');
}

TEST_F(WindowTest, TheWidestRowsFitTheListWithItsScrollBarShown) {
  TMoveTable* list = window_->MoveList;
  const QRect area = list->geometry();
  // Forty rows of the longest half-moves there are, at move numbers up to three digits.
  std::vector<SanMoveLine> moves;
  const char* widest[] = {"exd8=Q+", "exd1=Q#", "Qh4xe1+", "O-O-O+", "Nbxd7+", "Qxh8+"};
  for (int i = 0; i < 80; ++i) moves.push_back({160 + i / 2, i % 2 == 0, widest[i % 6], ""});
  list->SetMoves(moves, "1/2-1/2");
  EXPECT_TRUE(list->ScrollBarShown());
  EXPECT_EQ(list->geometry(), area) << "the list keeps its rectangle";
  const QFontMetrics metrics(list->font());
  for (int row = 0; row < list->RowCount() - 1; ++row) {
    for (int column = 0; column < TMoveTable::ColumnCount; ++column) {
      const QString text = list->CellText(row, column);
      ASSERT_FALSE(text.isEmpty());
      EXPECT_LE(metrics.horizontalAdvance(text) + TMoveTable::kCellMargin,
                list->ColumnWidth(column))
          << text.toStdString();
    }
  }
  EXPECT_LE(list->ColumnWidth(0) + list->ColumnWidth(1) + list->ColumnWidth(2),
            list->width() - TMoveTable::kScrollBarWidth);
  EXPECT_EQ(ListLines().back(), "1/2-1/2");
}

TEST_F(WindowTest, TheWheelTheHandleAndTheTrackScrollALongList) {
  TMoveTable* list = window_->MoveList;
  std::vector<SanMoveLine> moves;
  for (int i = 0; i < 120; ++i) moves.push_back({1 + i / 2, i % 2 == 0, "Nf3", ""});
  list->SetMoves(moves, "");
  ASSERT_TRUE(list->ScrollBarShown());
  const auto firstShownRow = [&] {
    for (int row = 0; row < list->RowCount(); ++row)
      if (list->CellRect(row, 0).top() >= 0) return row;
    return -1;
  };
  const auto handle = [&] {
    // The handle is the run of its colour in the scroll bar's middle column (its rounded ends
    // are smoothed into the ground).
    const QImage shown = list->grab().toImage();
    const int x = list->width() - TMoveTable::kScrollBarWidth / 2;
    int top = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y) {
      if (shown.pixelColor(x, y).blue() < (kNavy.blue() + kRuleBlue.blue()) / 2) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    return QRect(x, top, 1, bottom - top + 1);
  };
  EXPECT_EQ(firstShownRow(), 0);
  EXPECT_EQ(handle().top(), 0);

  // Three rows a notch of the wheel; none above the first.
  QWheelEvent down(QPointF(20, 20), list->mapToGlobal(QPointF(20, 20)), {}, {0, -120}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &down);
  EXPECT_EQ(firstShownRow(), QApplication::wheelScrollLines());
  EXPECT_GT(handle().top(), 0);

  // The handle dragged to the track's end shows the last row; a click above it goes back a
  // page.
  const QRect grip = handle();
  const QPoint from(grip.x(), grip.center().y());
  QTest::mousePress(list, Qt::LeftButton, {}, from);
  QMouseEvent drag(QEvent::MouseMove, QPointF(from.x(), list->height() + 50),
                   list->mapToGlobal(QPointF(from.x(), list->height() + 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list, &drag);
  QTest::mouseRelease(list, Qt::LeftButton, {}, QPoint(from.x(), list->height() + 50));
  const int last = list->RowCount() - 1;
  EXPECT_EQ(list->CellRect(last, 0).bottom(), list->height() - 1);
  EXPECT_EQ(handle().bottom(), list->height() - 1);
  const int top = list->CellRect(0, 0).top();
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(from.x(), 2));
  EXPECT_EQ(list->CellRect(0, 0).top(), top + list->height());
  EXPECT_EQ(MarkedHalfMove(), -1) << "scrolling marks nothing";
}
