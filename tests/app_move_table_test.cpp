// The move list in standard notation: one row per move with White's and Black's half-moves in
// cells of their own, a game set up with Black to move, and the widest rows in the list's width.
#include <QFontMetrics>
#include <QScrollBar>

#include "tests/app_fixture.h"

TEST_F(WindowTest, EachMoveIsARowWithItsHalfMovesInCellsOfTheirOwn) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {D7, D5}, {E4, D5}, {G8, F6}, {F1, B5}, {C7, C6}, {D5, C6}, {D8, D7}});
  Play({{C6, B7}, {D7, B5}, {B7, A8}});  // a promotion to a queen (the board's default piece)
  TMoveTable* list = window_->MoveList;
  EXPECT_EQ(ListLines(), (QStringList{"1. e4 d5", "2. exd5 Nf6", "3. Bb5+ c6", "4. dxc6 Qd7",
                                      "5. cxb7 Qxb5", "6. bxa8=Q"}));
  ASSERT_EQ(HalfMovesListed(), 11);
  for (int i = 0; i < HalfMovesListed(); ++i) {
    const QTableWidgetItem* cell = list->HalfMoveItem(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->row(), i / 2);
    EXPECT_EQ(cell->column(), i % 2 == 0 ? TMoveTable::WhiteColumn : TMoveTable::BlackColumn);
    EXPECT_TRUE(cell->flags() & Qt::ItemIsSelectable);
    EXPECT_EQ(list->HalfMoveAt(cell->row(), cell->column()), i);
  }
  for (int row = 0; row < list->rowCount(); ++row) {
    EXPECT_EQ(list->item(row, TMoveTable::NumberColumn)->text(), QString("%1.").arg(row + 1));
    EXPECT_FALSE(list->item(row, TMoveTable::NumberColumn)->flags() & Qt::ItemIsSelectable);
  }
  EXPECT_EQ(list->item(5, TMoveTable::BlackColumn), nullptr) << "Black has not answered yet";
  EXPECT_EQ(MarkedHalfMove(), 10);
}

TEST_F(WindowTest, AGameSetUpWithBlackToMoveStartsItsListWithBlacksHalfMove) {
  Click(window_->TwoPlayersArea);
  SetUp("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 5 12");
  Settle();
  EXPECT_EQ(HalfMovesListed(), 0);
  Play({{F6, E4}, {E1, G1}, {E4, F2}});
  EXPECT_EQ(ListLines(), (QStringList{"12... Nxe4", "13. O-O Nxf2"}));
  TMoveTable* list = window_->MoveList;
  EXPECT_EQ(list->HalfMoveItem(0)->row(), 0);
  EXPECT_EQ(list->HalfMoveItem(0)->column(), TMoveTable::BlackColumn);
  EXPECT_EQ(list->HalfMoveItem(1)->column(), TMoveTable::WhiteColumn);
  const QTableWidgetItem* empty = list->item(0, TMoveTable::WhiteColumn);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->text(), "...");
  EXPECT_EQ(empty->flags(), Qt::NoItemFlags);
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
}

TEST_F(WindowTest, TheWidestRowsFitTheListWithItsScrollBarShown) {
  TMoveTable* list = window_->MoveList;
  const QRect area = list->geometry();
  // Forty rows of the longest half-moves there are, at move numbers up to three digits.
  std::vector<SanMoveLine> moves;
  const char* widest[] = {"exd8=Q+", "exd1=Q#", "Qh4xe1+", "O-O-O+", "Nbxd7+", "Qxh8+"};
  for (int i = 0; i < 80; ++i) moves.push_back({160 + i / 2, i % 2 == 0, widest[i % 6], ""});
  list->SetMoves(moves, "1/2-1/2");
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->verticalScrollBar()->isVisible(); }));
  EXPECT_EQ(list->geometry(), area) << "the list keeps its rectangle";
  const QFontMetrics metrics(list->font());
  const auto fits = [&](const QTableWidgetItem* cell) {
    return metrics.horizontalAdvance(cell->text()) + TMoveTable::kCellMargin <=
           list->columnWidth(cell->column());
  };
  for (int row = 0; row < list->rowCount() - 1; ++row) {
    for (int column = 0; column < list->columnCount(); ++column) {
      const QTableWidgetItem* cell = list->item(row, column);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(fits(cell)) << cell->text().toStdString() << " in " << list->columnWidth(column);
    }
  }
  EXPECT_LE(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2),
            list->viewport()->width());
  EXPECT_EQ(ListLines().back(), "1/2-1/2");
}
