// What screen readers hear of a person's input on the board: a piece picked up and its targets
// in the cells' names, the promotion chooser's four choices as cells, and each cell pressed as a
// click would press it.
#include <algorithm>
#include <string>

#include <QAccessible>
#include <QStandardPaths>

#include "game/fen.h"
#include "tests/ui_board_window.h"

namespace {

class AccessibleInput : public BoardWindow {
 public:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    BoardWindow::SetUp();
    board_->SetClickToMove(true);
    board_->SetPromotionChooser(true);
    board_->OnAccessibleUpdate = [this](QAccessibleEvent* event) {
      if (event->type() == QAccessible::NameChanged) renamed.push_back(event->child());
    };
  }
  QAccessibleInterface* Cell(Square square) {
    // White at the bottom: the cells run a8 .. h1 as the squares do.
    return QAccessible::queryAccessibleInterface(board_)->child(square - 1);
  }
  QString Name(Square square) { return Cell(square)->text(QAccessible::Name); }
  void PressCell(Square square) {
    QAccessibleActionInterface* actions = Cell(square)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  std::vector<int> renamed;
};

TEST_F(AccessibleInput, APickedUpPieceAndItsTargetsAreInTheCellNamesAndAPressMoves) {
  PressCell(G1);
  EXPECT_EQ(board_->SelectedSquare(), G1);
  EXPECT_EQ(Name(G1), "g1, white knight, picked up");
  EXPECT_EQ(Name(F3), "f3, empty, can move here");
  EXPECT_EQ(Name(H3), "h3, empty, can move here");
  EXPECT_EQ(Name(E2), "e2, white pawn");
  // The three changed names were announced.
  std::sort(renamed.begin(), renamed.end());
  EXPECT_EQ(renamed, (std::vector<int>{F3 - 1, H3 - 1, G1 - 1}));
  PressCell(F3);
  EXPECT_EQ(board_->Board()[F3], 'N');
  EXPECT_EQ(Name(F3), "f3, white knight");
  EXPECT_EQ(Name(H3), "h3, empty");
}

TEST_F(AccessibleInput, TheChoosersFourChoicesAreCellsAPressPicks) {
  std::string error;
  FenPosition position;
  ASSERT_TRUE(ParseFen("1n5k/P7/8/8/8/8/8/4K3 w - - 0 1", position, error)) << error;
  ASSERT_TRUE(board_->SetUpPosition(position, error)) << error;
  PressCell(A7);
  EXPECT_EQ(Name(B8), "b8, black knight, can take");
  PressCell(B8);
  ASSERT_TRUE(board_->ChooserOpen());
  EXPECT_EQ(Name(B8), "b8, promote to queen");
  EXPECT_EQ(Name(B7), "b7, promote to rook");
  EXPECT_EQ(Name(B6), "b6, promote to bishop");
  EXPECT_EQ(Name(B5), "b5, promote to knight");
  PressCell(B5);
  EXPECT_FALSE(board_->ChooserOpen());
  EXPECT_EQ(board_->Board()[B8], 'N');
  EXPECT_EQ(Name(B8), "b8, white knight");
}

TEST_F(AccessibleInput, ADisabledBoardOffersNoPress) {
  board_->setEnabled(false);
  EXPECT_TRUE(Cell(E2)->actionInterface()->actionNames().isEmpty());
  board_->PressCell(4, 6);  // e2
  EXPECT_EQ(board_->SelectedSquare(), None);
}

}  // namespace
