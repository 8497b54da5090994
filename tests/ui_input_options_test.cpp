// The board's input options, driven by real input events through a shown window: the promotion
// chooser and the ways it is cancelled, click to move, the legal-target marks and the keyboard.
// Each option is also seen off, where the board behaves and draws as without it.
#include <string>

#include <QShortcut>
#include <QStandardPaths>

#include "tests/ui_board_window.h"

namespace {

using Moves = std::vector<std::pair<Square, Square>>;

// The colours an unmarked square shows. The opaque alpha byte counts, because the tests compare
// whole QRgb values.
constexpr QRgb kLight = 0xFFC0C0C0;
constexpr QRgb kDark = 0xFF808080;

// Joins eight ranks of eight characters, rank 8 first, so that a character's index is its Square
// value: the P of kPromotion is at 8 + 4 = 12, which is E7. The length is not checked here, so a
// rank that is too short would shift the ones after it.
std::string Ranks(std::initializer_list<const char*> ranks) {
  std::string text;
  for (const char* r : ranks) text += r;
  return text;
}

// White: Kh1, pawn e7 about to promote. Black: Ka8, pawn h7.
const std::string kPromotion = Ranks({"k       ", "    P  p", "        ", "        ", "        ",
                                      "        ", "        ", "       K"});

// The fixture of the option tests: it places positions, sends clicks and keys, and reads single
// pixels of the shown board, so a mark that is set but not drawn is noticed too. The members are
// public because the chooser's cancel cases are lambdas outside the class that work through an
// Options reference.
class Options : public BoardWindow {
 public:
  void SetUp() override {
    // Comes before the base's set-up, so that a standard path looked up there is already the test
    // one.
    QStandardPaths::setTestModeEnabled(true);
    BoardWindow::SetUp();
  }
  void Place(const std::string& position, bool whiteToMove = true) {
    board_->SetPosition(position);
    // The kings of the positions placed here stand on h1 and a8, away from their home squares, so
    // no castling right fits them.
    board_->SetCastlingAllowed(CastleSet{});
    board_->SetWhiteToMove(whiteToMove);
    // Expectations on played_ then count from the placed position. The list of refused drops is
    // not cleared.
    played_.clear();
  }
  // Press and release fall on the same point, so the pointer travels less than the drag threshold
  // and the gesture counts as a click.
  void Click(Square s, Qt::MouseButton button = Qt::LeftButton) {
    Press(Centre(s), button);
    Release(Centre(s), button);
  }
  // Goes to the window and not to the board, so Qt's focus and shortcut handling decide who gets
  // the key, as with a real keyboard.
  void Key(Qt::Key key) { QTest::keyClick(window_.windowHandle(), key); }
  // A pixel near a square's top-left corner, outside the stand-in piece, as the screen shows it.
  QRgb Corner(Square s) { return BoardOnScreen().pixel(board_->SquareOrigin(s) + QPoint(6, 6)); }
  QRgb Middle(Square s) { return BoardOnScreen().pixel(Centre(s)); }
  // The pixel just inside a square's top-left corner, where the focus frame runs.
  QRgb Edge(Square s) { return BoardOnScreen().pixel(board_->SquareOrigin(s) + QPoint(1, 1)); }
  QRgb Plain(Square s) const { return TChessBrd::IsLightSquare(s) ? kLight : kDark; }
};

// --- Promotion chooser ------------------------------------------------------------------------

TEST_F(Options, WithoutTheChooserAPromotingDropPlaysAQueenAtOnce) {
  Place(kPromotion);
  DragTo(E7, Centre(E8));
  EXPECT_EQ(played_, (Moves{{E7, E8}}));
  // Upper case because White moved; a piece promoted by Black reads in lower case.
  EXPECT_EQ(board_->Board()[E8], 'Q');
  EXPECT_FALSE(board_->ChooserOpen());
}

TEST_F(Options, TheChooserOffersFourPiecesAndAKnightChosenMovesAsAKnight) {
  board_->SetPromotionChooser(true);
  Place(kPromotion);
  DragTo(E7, Centre(E8));
  ASSERT_TRUE(board_->ChooserOpen());
  // The drop only opens the chooser: until a piece is chosen the pawn stays on e7 in the game,
  // although the card is drawn over it.
  EXPECT_TRUE(played_.empty());
  EXPECT_EQ(board_->Board()[E7], 'P');
  // Queen on the promotion square, then rook, bishop and knight below it, on a light card.
  EXPECT_EQ(board_->ChooserSquare(0), E8);
  EXPECT_EQ(board_->ChooserSquare(3), E5);
  // Kinds count from the pawn at 0 to the king at 5, so 4, 3, 2 and 1 are queen, rook, bishop and
  // knight.
  EXPECT_EQ(Middle(E8), PieceColor(0, 4));
  EXPECT_EQ(Middle(E7), PieceColor(0, 3));
  EXPECT_EQ(Middle(E6), PieceColor(0, 2));
  EXPECT_EQ(Middle(E5), PieceColor(0, 1));
  const QColor card(Corner(E6));
  // Neither square colour comes near this: their lightness is 192 and 128.
  EXPECT_GT(card.lightness(), 230);

  Click(E5);
  EXPECT_FALSE(board_->ChooserOpen());
  EXPECT_EQ(played_, (Moves{{E7, E8}}));
  EXPECT_EQ(board_->Board()[E8], 'N');
  // The choice holds for this one move and leaves the default piece alone.
  EXPECT_EQ(board_->PromotionPiece(), 'q');
  // The card is gone: the squares under it show what stands there.
  EXPECT_EQ(Corner(E6), Plain(E6));
  EXPECT_EQ(Middle(E5), Plain(E5));

  // Passes the turn back to White. It also needs the knight: a queen on e8 would check the king on
  // a8 along the empty rank and make this pawn move illegal. The knight is then refused e7 and
  // allowed f6.
  ASSERT_TRUE(board_->UserMove(H7, H6));
  EXPECT_FALSE(board_->IsLegalMove(E8, E7));
  DragTo(E8, Centre(F6));
  EXPECT_EQ(board_->Board()[F6], 'N');
}

TEST_F(Options, TheChooserFollowsTheOrientationAndTheMoversColour) {
  board_->SetPromotionChooser(true);
  board_->SetClickToMove(true);
  board_->SetWhiteOnTop(true);
  // Black promotes on e1, which lies at the top of the screen now: the card goes down from it.
  Place(Ranks({"k       ", "        ", "        ", "        ", "        ", "        ", "    p   ",
               "       K"}),
        false);
  // Here the chooser is opened by two clicks instead of a drop.
  Click(E2);
  Click(E1);
  ASSERT_TRUE(board_->ChooserOpen());
  EXPECT_EQ(board_->ChooserSquare(0), E1);
  EXPECT_EQ(board_->ChooserSquare(3), E4);
  EXPECT_LT(board_->SquareOrigin(E1).y(), board_->SquareOrigin(E4).y());
  EXPECT_EQ(Middle(E1), PieceColor(1, 4));
  Click(E3);  // the bishop
  EXPECT_EQ(board_->Board()[E1], 'b');
}

// Every way the chooser ends without a choice: the pawn is back, nothing is played, no event.
struct ChooserCancel {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // A plain function pointer, so the lambdas cannot capture and reach the board through the
  // argument.
  void (*run)(Options& t);
  bool sameView = true;  // the board is drawn as before the chooser opened
};

class ChooserCancels : public Options, public testing::WithParamInterface<ChooserCancel> {};

TEST_P(ChooserCancels, PutThePawnBackAndPlayNothing) {
  board_->SetPromotionChooser(true);
  Place(kPromotion);
  const std::string position = board_->Position();
  // Taken before the drag, so that any rest of the card or of the lifted pawn shows up as a
  // difference.
  const QImage before = BoardOnScreen();
  DragTo(E7, Centre(E8));
  ASSERT_TRUE(board_->ChooserOpen());
  // Proves that the card covers e7; without this the pawn's colour at the end would say little.
  EXPECT_EQ(Middle(E7), PieceColor(0, 3)) << "the rook's place on the card";
  GetParam().run(*this);
  EXPECT_FALSE(board_->ChooserOpen());
  EXPECT_FALSE(board_->HasPendingInput());
  EXPECT_TRUE(played_.empty());
  EXPECT_TRUE(illegal_.empty());
  EXPECT_EQ(board_->Board()[E7], 'P');
  // Turning or resizing the board changes the whole picture, so those cases rely on the state and
  // on the pawn's pixel below.
  if (GetParam().sameView) {
    EXPECT_TRUE(BoardOnScreen() == before);
  }
  EXPECT_EQ(Middle(E7), PieceColor(0, 0)) << "the pawn is back on its square";
}

INSTANTIATE_TEST_SUITE_P(
    Options, ChooserCancels,
    testing::Values(
        ChooserCancel{"Escape", [](Options& t) { t.Key(Qt::Key_Escape); }},
        ChooserCancel{"ClickElsewhere", [](Options& t) { t.Click(B3); }},
        ChooserCancel{"RightClickOnAChoice", [](Options& t) { t.Click(E5, Qt::RightButton); }},
        ChooserCancel{"ClickOnTheBorder",
                      [](Options& t) {
                        // Click() takes a square, so a point off the grid is pressed and released
                        // by hand.
                        t.Press({3, 3});
                        t.Release({3, 3});
                      }},
        ChooserCancel{"PositionChange",
                      [](Options& t) { t.board_->SetCastlingAllowed(CastleSet{}); }},
        ChooserCancel{"OrientationChange", [](Options& t) { t.board_->SetWhiteOnTop(true); },
                      false},
        ChooserCancel{"SizeChange",
                      [](Options& t) {
                        t.board_->SetSizeOfSquare(36);
                        // Lets the pending resize and repaint run before pixels are read.
                        QApplication::processEvents();
                      },
                      false},
        ChooserCancel{"WindowCommand", [](Options& t) { t.board_->CancelPendingInput(); }},
        ChooserCancel{"OptionTurnedOff", [](Options& t) { t.board_->SetPromotionChooser(false); }}),
    [](const testing::TestParamInfo<ChooserCancel>& info) { return std::string(info.param.name); });

// --- Click to move ----------------------------------------------------------------------------

TEST_F(Options, WithoutClickToMoveAClickSelectsNothing) {
  Click(E2);
  EXPECT_EQ(board_->SelectedSquare(), None);
  // Without the option, pressing and releasing on one square is a drop back where the piece came
  // from, and it is reported as refused with its starting square.
  EXPECT_EQ(illegal_, std::vector<Square>{E2});
  EXPECT_EQ(Corner(E2), Plain(E2));
}

TEST_F(Options, TwoClicksPlayAMoveWithoutAGlide) {
  board_->SetClickToMove(true);
  Click(E2);
  EXPECT_EQ(board_->SelectedSquare(), E2);
  EXPECT_NE(Corner(E2), Plain(E2)) << "the selected piece is marked";
  EXPECT_TRUE(illegal_.empty()) << "a click within the drag threshold is no refused drop";
  // Within the threshold is still a click.
  Press(Centre(E4));
  // One pixel short of the threshold, the longest travel along one axis that is still a click.
  Release(Centre(E4) + QPoint(TDragControl::kDragThreshold - 1, 0));
  EXPECT_EQ(played_, (Moves{{E2, E4}}));
  EXPECT_TRUE(overlayAt_.empty()) << "no glide";
  EXPECT_EQ(board_->SelectedSquare(), None);
  EXPECT_EQ(Corner(E2), Plain(E2));
  EXPECT_TRUE(illegal_.empty());
}

TEST_F(Options, TheSelectionMovesToAnotherPieceAndIsClearedByAnyOtherClick) {
  board_->SetClickToMove(true);
  const QImage before = BoardOnScreen();
  struct Step {
    const char* name;
    Square square;
    Qt::MouseButton button;
    Square selected;
  };
  // The steps form one sequence, each starting from the selection the previous one left, so their
  // order matters. The rows named "select" set a piece up again after a step that cleared it. C3
  // is a legal target of the knight on b1, so there it is the button alone that prevents the move.
  const Step steps[] = {
      {"own piece", E2, Qt::LeftButton, E2},
      {"another own piece", G1, Qt::LeftButton, G1},
      {"the selected piece again", G1, Qt::LeftButton, None},
      {"select", G1, Qt::LeftButton, G1},
      {"a square it cannot reach", G4, Qt::LeftButton, None},
      {"select", B1, Qt::LeftButton, B1},
      {"the other side's piece", E7, Qt::LeftButton, None},
      {"select", B1, Qt::LeftButton, B1},
      {"a right click on a target", C3, Qt::RightButton, None},
      {"a right click on an own piece selects nothing", D2, Qt::RightButton, None},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Click(step.square, step.button);
    EXPECT_EQ(board_->SelectedSquare(), step.selected);
  }
  EXPECT_TRUE(played_.empty());
  EXPECT_TRUE(illegal_.empty());
  EXPECT_TRUE(BoardOnScreen() == before);
}

TEST_F(Options, WithClickToMoveDragsStillPlayButOnlyWithTheLeftButton) {
  board_->SetClickToMove(true);
  // The same route as the left-button drag below, g1 to f3, which is legal; the button makes the
  // difference.
  Press(Centre(G1), Qt::RightButton);
  Move(Centre(G1) + QPoint(0, -10));
  Release(Centre(F3), Qt::RightButton);
  EXPECT_TRUE(played_.empty());
  EXPECT_TRUE(overlayAt_.empty());
  DragTo(G1, Centre(F3));
  EXPECT_EQ(played_, (Moves{{G1, F3}}));
  EXPECT_EQ(board_->SelectedSquare(), None);
  // A refused drag is still reported.
  DragTo(E7, Centre(E3));
  // The list holds just this one entry, so the right-button drag above was not reported as refused
  // either.
  EXPECT_EQ(illegal_, std::vector<Square>{E7});
}

TEST_F(Options, AMoveOfTheOtherSideClearsTheSelection) {
  board_->SetClickToMove(true);
  Click(E2);
  ASSERT_EQ(board_->SelectedSquare(), E2);
  // This move comes from code and not from input, and it empties the selected square; a selection
  // that outlived it would point at nothing.
  board_->PerformMove(E2, E4);  // a host's move
  EXPECT_EQ(board_->SelectedSquare(), None);
  EXPECT_EQ(Corner(E2), Plain(E2));
}

// --- Legal targets ----------------------------------------------------------------------------

TEST_F(Options, TargetsShowWhileAPieceIsHeldOrSelected) {
  // White: Kh1, Nd4. Black: Ka8, pawn e6 (a capture for the knight), pawn c6.
  Place(Ranks({"k       ", "        ", "  p p   ", "        ", "   N    ", "        ", "        ",
               "       K"}));
  const QImage before = BoardOnScreen();
  Lift(D4);
  EXPECT_EQ(Middle(F5), Plain(F5)) << "the option is off";
  // Let go a full threshold away from the centre, so this ends a drag and is not taken for a
  // click.
  Release(Centre(D4) + QPoint(TDragControl::kDragThreshold, 0));

  board_->SetShowLegalTargets(true);
  EXPECT_TRUE(BoardOnScreen() == before) << "nothing held or selected: no mark";
  Lift(D4);
  const QColor dot(Middle(F5));
  EXPECT_LT(dot.lightness(), QColor(Plain(F5)).lightness()) << "a dot on an empty target";
  EXPECT_EQ(Corner(F5), Plain(F5)) << "only a dot";
  EXPECT_EQ(Middle(E6), PieceColor(1, 0)) << "the captured pawn stays visible";
  // Close to the left edge and left of the pawn's block, which begins a quarter of the way into
  // the square, so a change of colour here comes from the mark.
  EXPECT_NE(BoardOnScreen().pixel(board_->SquareOrigin(E6) + QPoint(3, 20)), Plain(E6))
      << "a ring round it";
  EXPECT_EQ(Middle(D5), Plain(D5)) << "no mark where the knight cannot go";
  Release(Centre(D4) + QPoint(TDragControl::kDragThreshold, 0));
  EXPECT_TRUE(BoardOnScreen() == before);

  // A selected piece shows its targets as a held one does. A1 is empty and out of the knight's
  // reach, so clicking it clears both the selection and the marks.
  board_->SetClickToMove(true);
  Click(D4);
  EXPECT_NE(Middle(B3), Plain(B3));
  Click(A1);
  EXPECT_TRUE(BoardOnScreen() == before);
}

// --- Keyboard ---------------------------------------------------------------------------------

class Keyboard : public Options {
 public:
  // The order matters: the option lets the board take the focus, the window must be active to have
  // a focus at all, and Tab then moves it from the window to the board. If that fails, the fatal
  // assertion keeps the test body from running.
  void SetUp() override {
    Options::SetUp();
    board_->SetKeyboardControl(true);
    window_.activateWindow();
    window_.setFocus();
    Key(Qt::Key_Tab);
    ASSERT_TRUE(board_->hasFocus());
  }
};

TEST_F(Options, WithoutKeyboardControlTheBoardTakesNoFocus) {
  Key(Qt::Key_Tab);
  EXPECT_FALSE(board_->hasFocus());
  board_->SetKeyboardControl(true);
  // Even with the option on, the focus comes by Tab and not by the mouse.
  Click(E2);
  EXPECT_FALSE(board_->hasFocus()) << "a click leaves the arrow keys to the window";
}

TEST_F(Keyboard, ArrowsMoveTheFocusSquareAndEnterPicksUpAndPutsDown) {
  EXPECT_EQ(board_->FocusSquare(), E2);
  // Edge() looks 1 pixel in and Corner() 6, so together they show a thin frame and no tint over
  // the whole square.
  EXPECT_NE(Edge(E2), Plain(E2)) << "the focus square is framed";
  EXPECT_EQ(Corner(E2), Plain(E2));
  Key(Qt::Key_Enter);
  EXPECT_EQ(board_->SelectedSquare(), E2);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(board_->FocusSquare(), E4);
  // Enter and Space both pick up and put down, and click to move need not be on for it.
  Key(Qt::Key_Space);
  EXPECT_EQ(played_, (Moves{{E2, E4}}));
  EXPECT_TRUE(overlayAt_.empty());
  // The frame stays on the edge of the board.
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Left);
  // Four steps lead from e4 to a4; the other six change nothing.
  EXPECT_EQ(board_->FocusSquare(), A4);
  // Rotated, the arrows still go as seen on screen.
  board_->SetWhiteOnTop(true);
  // With White on top the a-file is at the right of the screen and rank 1 at the top, so left
  // leads from a4 to b4 and up from b4 to b3.
  Key(Qt::Key_Left);
  EXPECT_EQ(board_->FocusSquare(), B4);
  Key(Qt::Key_Up);
  EXPECT_EQ(board_->FocusSquare(), B3);
}

TEST_F(Keyboard, TheBoardClaimsItsKeysFromTheWindowsShortcuts) {
  int left = 0;
  int escape = 0;
  // Qt offers a key to the focused widget before it fires a shortcut, and the counters show which
  // of the two got it.
  QShortcut leftShortcut(Qt::Key_Left, &window_);
  QObject::connect(&leftShortcut, &QShortcut::activated, [&] { ++left; });
  QShortcut escapeShortcut(Qt::Key_Escape, &window_);
  QObject::connect(&escapeShortcut, &QShortcut::activated, [&] { ++escape; });

  Key(Qt::Key_Left);
  EXPECT_EQ(board_->FocusSquare(), D2);
  EXPECT_EQ(left, 0);
  Key(Qt::Key_Escape);  // nothing open: the window's
  EXPECT_EQ(escape, 1);
  Key(Qt::Key_Return);
  ASSERT_EQ(board_->SelectedSquare(), D2);
  Key(Qt::Key_Escape);  // the selection is open: the board's
  EXPECT_EQ(escape, 1);
  EXPECT_EQ(board_->SelectedSquare(), None);

  // Without the focus the board claims nothing: the shortcut fires and the focus square stays.
  board_->clearFocus();
  Key(Qt::Key_Left);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(board_->FocusSquare(), D2);
}

TEST_F(Keyboard, TheChooserIsPlayedWithArrowsAndEnter) {
  board_->SetPromotionChooser(true);
  Place(kPromotion);
  Key(Qt::Key_Right);  // e2 to f2, then up to f7 and left to e7
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Up);
  Key(Qt::Key_Left);
  ASSERT_EQ(board_->FocusSquare(), E7);
  // Enter picks the pawn up, Up goes to e8, and the second Enter puts it down there, which opens
  // the chooser.
  Key(Qt::Key_Enter);
  Key(Qt::Key_Up);
  Key(Qt::Key_Enter);
  ASSERT_TRUE(board_->ChooserOpen());
  EXPECT_EQ(board_->ChooserHighlight(), 0);
  // Five steps over four entries stop at the last, 3; wrapping round would end at 1. One step up
  // is then entry 2, the bishop.
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(board_->ChooserHighlight(), 3);
  Key(Qt::Key_Up);
  Key(Qt::Key_Enter);
  EXPECT_EQ(board_->Board()[E8], 'B');
  EXPECT_EQ(played_, (Moves{{E7, E8}}));
}

}  // namespace
