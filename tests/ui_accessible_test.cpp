// What screen readers see of the board: a table of 64 cells in screen order with names of square
// and piece, the names that change with a move or the orientation, and the focus square.
#include <QAccessible>
#include <QStandardPaths>

#include "tests/ui_board_window.h"

namespace {

struct Announcement {
  QAccessible::Event type;
  int child;
};

class Accessible : public BoardWindow {
 public:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    BoardWindow::SetUp();
    // What a screen reader would be told (the offscreen platform has none to tell).
    board_->OnAccessibleUpdate = [this](QAccessibleEvent* event) {
      EXPECT_EQ(event->accessibleInterface(), Table()->child(event->child()));
      heard.push_back({event->type(), event->child()});
    };
  }
  QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(board_); }
  QString Name(int cell) { return Table()->child(cell)->text(QAccessible::Name); }
  std::vector<Announcement> heard;
  std::vector<int> Heard(QAccessible::Event type) const {
    std::vector<int> children;
    for (const auto& h : heard)
      if (h.type == type) children.push_back(h.child);
    return children;
  }
};

TEST_F(Accessible, TheBoardIsATableOfSixtyFourNamedCellsInScreenOrder) {
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->childCount(), 64);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 8);
  EXPECT_EQ(table->tableInterface()->cellAt(7, 6), table->child(62));
  EXPECT_EQ(table->child(0), table->child(0)) << "one interface per cell";
  QAccessibleInterface* g1 = table->child(62);
  EXPECT_EQ(g1->role(), QAccessible::Cell);
  EXPECT_EQ(g1->parent(), table);
  EXPECT_EQ(table->indexOfChild(g1), 62);
  ASSERT_NE(g1->tableCellInterface(), nullptr);
  EXPECT_EQ(g1->tableCellInterface()->rowIndex(), 7);
  EXPECT_EQ(g1->tableCellInterface()->columnIndex(), 6);
  EXPECT_EQ(g1->rect().topLeft(), board_->mapToGlobal(board_->SquareOrigin(G1)));

  EXPECT_EQ(Name(0), "a8, black rook");
  EXPECT_EQ(Name(36), "e4, empty");
  EXPECT_EQ(Name(62), "g1, white knight");
  board_->SetWhiteOnTop(true);
  EXPECT_EQ(Name(0), "h1, white rook");
  EXPECT_EQ(Name(63), "a8, black rook");
}

TEST_F(Accessible, AMoveAnnouncesTheCellsWhoseNamesChanged) {
  ASSERT_NE(Table(), nullptr);
  ASSERT_TRUE(board_->PerformMove(E2, E4));
  EXPECT_EQ(Heard(QAccessible::NameChanged), (std::vector<int>{36, 52}));
  EXPECT_EQ(Name(52), "e2, empty");
  EXPECT_EQ(Name(36), "e4, white pawn");
  heard.clear();
  board_->SetWhiteOnTop(true);  // every occupied cell and its mirror now name other squares
  EXPECT_EQ(Heard(QAccessible::NameChanged).size(), 64u);
}

TEST_F(Accessible, TheFocusSquareIsAnnouncedWithItsCell) {
  board_->SetKeyboardControl(true);
  window_.activateWindow();
  window_.setFocus();
  QTest::keyClick(window_.windowHandle(), Qt::Key_Tab);
  ASSERT_TRUE(board_->hasFocus());
  QTest::keyClick(window_.windowHandle(), Qt::Key_Up);
  EXPECT_EQ(Heard(QAccessible::Focus), (std::vector<int>{52, 44}));  // e2, then e3
  EXPECT_EQ(Table()->focusChild(), Table()->child(44));
  EXPECT_TRUE(Table()->child(44)->state().focused);
}

}  // namespace
