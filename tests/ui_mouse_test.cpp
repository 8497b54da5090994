// Moving pieces with the mouse and resizing the board, driven by real input events.
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

#include "tests/ui_board_window.h"

namespace {

using Mouse = BoardWindow;

std::optional<Qt::CursorShape> DragCursorShown() {
  const QCursor* shown = QGuiApplication::overrideCursor();
  if (!shown) return std::nullopt;
  return shown->shape();
}

TEST_F(Mouse, ALegalDropPlaysTheMoveWhereItWasDroppedWithoutAGlide) {
  Lift(E2);
  Move(Centre(E4));
  overlayAt_.clear();
  Release(Centre(E4));
  EXPECT_EQ(played_, (std::vector<std::pair<Square, Square>>{{E2, E4}}));
  EXPECT_EQ(board_->Board()[E4], 'P');
  EXPECT_EQ(board_->DropSquare(), E4);
  EXPECT_TRUE(illegal_.empty());
  // The release's own DragOver moved the overlay once; a glide would have added dozens.
  EXPECT_EQ(overlayAt_.size(), 1u);
  EXPECT_FALSE(board_->DragImage().Dragging());
  EXPECT_EQ(board_->DragImage().Overlay(), nullptr);
  EXPECT_FALSE(DragCursorShown());
}

// On a loaded machine the window system may fold a quick movement's moves into the release: a
// release beyond the threshold with no move before it is still a drop, not a click.
TEST_F(Mouse, AReleaseBeyondTheThresholdWithNoMoveBeforeItDrops) {
  Press(Centre(E2));
  // Straight to the board: the test's window-level release would add a move before it.
  const QPointF at = Centre(E4);
  QMouseEvent release(QEvent::MouseButtonRelease, at, board_->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(board_, &release);
  EXPECT_EQ(played_, (std::vector<std::pair<Square, Square>>{{E2, E4}}));
  EXPECT_TRUE(illegal_.empty());
  EXPECT_FALSE(board_->DragImage().Dragging());
}

TEST_F(Mouse, TheLiftedPieceFollowsThePointerOnTheScreen) {
  const std::string before = board_->Position();
  Press({90, 290});  // on B2
  Move({100, 300});
  // Half a square up and left of the pointer, in the window's coordinates.
  ASSERT_EQ(overlayAt_, (std::vector<QPoint>{{kLeft + 80, kTop + 280}}));
  const QImage screen = Screen();
  EXPECT_EQ(screen.pixel(kLeft + 100, kTop + 300), PieceColor(0, 0));
  // B2 is empty now: its piece area shows the square's colour.
  const QPoint b2 = board_->SquareOrigin(B2) + QPoint(kLeft + 12, kTop + 12);
  EXPECT_EQ(screen.pixel(b2), TChessBrd::IsLightSquare(B2) ? 0xFFC0C0C0 : 0xFF808080);
  // Over its own square a drop would be taken; b2-b5 is no move.
  EXPECT_EQ(DragCursorShown(), Qt::DragMoveCursor);
  Move(Centre(B5));
  EXPECT_EQ(DragCursorShown(), Qt::ForbiddenCursor);
  Release(Centre(B5));
  EXPECT_EQ(illegal_, std::vector<Square>{B2});
  EXPECT_EQ(board_->Position(), before);
}

// Every way a drag can end without an accepted drop: the piece is back, nothing was played,
// OnIllegalMove names the square, and the board looks as before.
struct RefusedDrag {
  const char* name;
  void (*run)(Mouse& t);
};

class RefusedDrags : public Mouse, public testing::WithParamInterface<RefusedDrag> {};

TEST_P(RefusedDrags, PutThePieceBackAndReportIt) {
  const QImage before = BoardOnScreen();
  const std::string position = board_->Position();
  GetParam().run(*this);
  EXPECT_EQ(illegal_, std::vector<Square>{E2});
  EXPECT_TRUE(played_.empty());
  EXPECT_EQ(board_->Position(), position);
  EXPECT_EQ(board_->DragImage().Overlay(), nullptr);
  EXPECT_FALSE(board_->Dragging());
  EXPECT_FALSE(DragCursorShown());
  EXPECT_TRUE(BoardOnScreen() == before);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, RefusedDrags,
    testing::Values(RefusedDrag{"IllegalTarget", [](Mouse& t) { t.DragTo(E2, t.Centre(E5)); }},
                    RefusedDrag{"ReleasedWithoutMoving",
                                [](Mouse& t) {
                                  t.Press(t.Centre(E2));
                                  t.Release(t.Centre(E2));
                                }},
                    RefusedDrag{"ReleasedBelowTheThreshold",
                                [](Mouse& t) {
                                  t.Press(t.Centre(E2));
                                  t.Move(t.Centre(E2) + QPoint(4, -4));
                                  t.Release(t.Centre(E2) + QPoint(4, -4));
                                }},
                    RefusedDrag{"AcceptedByTheHostButIllegal",
                                [](Mouse& t) {
                                  t.board_->OnDragOver = [](QObject*, QObject*, int, int,
                                                            TDragState, bool&) {
                                  };  // leaves every drop accepted
                                  t.DragTo(E2, t.Centre(E5));
                                }},
                    RefusedDrag{"ReleasedOutsideTheBoard",
                                [](Mouse& t) {
                                  t.DragTo(E2, {400, 200});
                                }},
                    RefusedDrag{"Escape",
                                [](Mouse& t) {
                                  t.Lift(E2);
                                  t.Move(t.Centre(E4));
                                  QTest::keyClick(t.window_.windowHandle(), Qt::Key_Escape);
                                  t.Release(t.Centre(
                                      E4));  // the drag is over: this release plays nothing
                                }}),
    [](const testing::TestParamInfo<RefusedDrag>& info) { return std::string(info.param.name); });

// A piece can be picked up only when its side is to move and a person plays that side; a press
// on any other piece starts no drag and fires no event, wherever the pointer goes after it.
TEST_F(Mouse, OnlyThePersonsPiecesOnTheirTurnArePickedUp) {
  struct Case {
    const char* name;
    bool computerWhite, computerBlack, whiteToMove;
    Square square;
    bool picked;
  };
  const Case cases[] = {
      {"own piece, own turn", false, false, true, E2, true},
      {"other side's piece", false, false, true, E7, false},
      {"computer's piece on its turn", true, false, true, E2, false},
      {"computer's piece on the person's turn", false, true, true, E7, false},
      {"person's piece on the computer's turn", false, true, false, E2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board_->SetComputerPlaysWhite(c.computerWhite);
    board_->SetComputerPlaysBlack(c.computerBlack);
    board_->SetWhiteToMove(c.whiteToMove);
    board_->StopThinking();  // the side assignment stays, the engine stays parked
    overlayAt_.clear();
    illegal_.clear();
    const QImage before = BoardOnScreen();
    Lift(c.square);
    EXPECT_EQ(!overlayAt_.empty(), c.picked);
    EXPECT_EQ(board_->Dragging(), c.picked);
    Release(Centre(c.square) + QPoint(TDragControl::kDragThreshold, 0));  // back on its square
    EXPECT_TRUE(illegal_.empty());
    EXPECT_TRUE(played_.empty());
    EXPECT_TRUE(BoardOnScreen() == before);
  }
}

TEST_F(Mouse, APressOnAnEmptySquareOrTheBorderStartsNothing) {
  for (QPoint at : {Centre(E4), QPoint(5, 5)}) {
    Press(at);
    Move(at + QPoint(30, 30));
    Release(at + QPoint(30, 30));
  }
  EXPECT_EQ(board_->DragSource(), None);
  EXPECT_TRUE(overlayAt_.empty());
  EXPECT_TRUE(illegal_.empty());
}

TEST_F(Mouse, AnyButtonDragsAPiece) {
  Press(Centre(G1), Qt::RightButton);
  Move(Centre(G1) + QPoint(0, -10));
  Release(Centre(F3), Qt::RightButton);
  EXPECT_EQ(played_, (std::vector<std::pair<Square, Square>>{{G1, F3}}));
}

// Resizing by the bottom-right corner. The events go straight to the control, with no paint in
// between, as when they arrive faster than the board repaints.
class Resize : public BoardWindow {
 public:
  void PressAt(QPoint p) { QTest::mousePress(board_, Qt::LeftButton, {}, p); }
  void MoveTo(QPoint p) { QTest::mouseMove(board_, p); }
  void ReleaseAt(QPoint p) { QTest::mouseRelease(board_, Qt::LeftButton, {}, p); }
};

TEST_F(Resize, TheCornerDraggedOutWidensTheBoardAndTheNextPaintSquaresIt) {
  board_->SetResizable(true);
  ASSERT_EQ(board_->size(), QSize(368, 368));
  PressAt({365, 365});
  MoveTo({366, 366});
  EXPECT_TRUE(board_->Resizing());
  EXPECT_EQ(board_->Cursor(), crSizeNWSE);
  MoveTo({400, 380});
  EXPECT_EQ(board_->Width(), 400);
  QApplication::processEvents();
  EXPECT_EQ(board_->size(), QSize(384, 384));
  EXPECT_EQ(board_->SizeOfSquare(), 42);
  ReleaseAt({400, 380});
  EXPECT_FALSE(board_->Resizing());
}

TEST_F(Resize, AButtonHeldFromElsewhereResizesAndTheSizeStaysInItsBounds) {
  board_->SetResizable(true);
  board_->SetResizeMinSize(150);
  PressAt({5, 5});  // the border: no drag
  MoveTo({362, 362});
  EXPECT_TRUE(board_->Resizing());
  EXPECT_EQ(board_->Width(), 362);
  MoveTo({20, 60});
  EXPECT_EQ(board_->Width(), 150);
  MoveTo({1400, 30});
  EXPECT_EQ(board_->Width(), 1000);
  ReleaseAt({1400, 30});
}

TEST_F(Resize, HoveringTheCornerShowsTheResizeCursorAndLeavingRestoresTheControlsOwn) {
  board_->SetResizable(true);
  board_->SetCursor(crHandPoint);
  Move({364, 364});  // no button: the cursor only
  EXPECT_EQ(board_->Cursor(), crSizeNWSE);
  EXPECT_FALSE(board_->Resizing());
  Move({200, 200});
  EXPECT_EQ(board_->Cursor(), crHandPoint);
  EXPECT_EQ(board_->SavedCursor(), crHandPoint);
  EXPECT_EQ(board_->Width(), 368);
}

TEST_F(Resize, ABoardThatIsNotResizableIgnoresTheCorner) {
  PressAt({365, 365});
  MoveTo({366, 366});
  MoveTo({400, 380});
  EXPECT_FALSE(board_->Resizing());
  EXPECT_EQ(board_->Cursor(), crDefault);
  EXPECT_EQ(board_->Width(), 368);
  ReleaseAt({400, 380});
}

}  // namespace
