// The board's marks: the tinted squares of the last move and the glow under a king in check, in
// the full repaint and in the partial redraw of moves and jumps.
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "board/chessbrd.h"
#include "tests/ui_fixture.h"

namespace {

constexpr QRgb kWindowLight = 0xFFE6E6EC;  // RGB(230, 230, 236)
constexpr QRgb kWindowDark = 0xFF001579;   // RGB(0, 21, 121)
constexpr QRgb kBlack = 0xFF000000;

// What a colour becomes under the last-move tint (RGB(155, 199, 0) at half strength).
QRgb Tinted(QRgb under) {
  const auto mix = [](int a, int b) { return (a + b) / 2; };
  return qRgb(mix(qRed(under), 155), mix(qGreen(under), 199), mix(qBlue(under), 0));
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
         std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// The main window's board: squares of 54 with no border and black lines, the stand-in pieces
// (their colour covers the middle 20 x 20 of a 40-pixel image, drawn 7 pixels into the square).
class Marks : public testing::Test {
 protected:
  void SetUp() override {
    const TBitmap pieces = StandInPieceSet(40);
    board_.SetCustomPieceSet(&pieces);
    board_.SetSizeOfSquare(54);
    board_.SetSizeOfBorder(0);
    board_.SetBoardLines(true);
    board_.SetSquareColorDark(7935232);
    board_.SetSquareColorLight(15525606);
    board_.resize(432, 432);
    board_.Paint();
  }

  void Play(const std::vector<std::pair<Square, Square>>& moves) {
    for (auto [from, to] : moves) ASSERT_TRUE(board_.PerformMove(from, to)) << from << "-" << to;
  }

  QRgb Plain(Square s) const { return TChessBrd::IsLightSquare(s) ? kWindowLight : kWindowDark; }
  // A pixel of the square that neither a piece nor a grid line covers.
  QRgb Corner(Square s) const {
    return board_.BackingImage().pixel(board_.SquareOrigin(s) + QPoint(3, 3));
  }
  // Whether the partial redraws have left exactly what a full repaint draws.
  void ExpectAsFullRepaint(const std::string& when) {
    const QImage partial = board_.BackingImage().copy();
    board_.Paint();
    EXPECT_EQ(partial, board_.BackingImage()) << when;
  }

  TChessBrd board_;
};

const std::vector<std::pair<Square, Square>> kFoolsMate = {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}};

TEST_F(Marks, OffByDefaultTheBoardShowsNoMark) {
  EXPECT_FALSE(board_.ShowLastMove());
  EXPECT_FALSE(board_.ShowCheck());
  Play(kFoolsMate);
  EXPECT_EQ(board_.LastMoveFrom(), None);
  EXPECT_EQ(board_.CheckSquare(), None);
  for (Square s : {D8, H4, E1, F3}) EXPECT_EQ(Corner(s), Plain(s)) << s;
}

TEST_F(Marks, TheLastMoveTintsItsTwoSquaresUnderTheLinesAndThePiece) {
  board_.SetShowLastMove(true);
  Play({{E2, E4}, {E7, E5}, {G1, F3}});  // G1 is dark, F3 light
  EXPECT_EQ(board_.LastMoveFrom(), G1);
  EXPECT_EQ(board_.LastMoveTo(), F3);
  const QImage& image = board_.BackingImage();
  for (Square s : {G1, F3}) {
    const QPoint o = board_.SquareOrigin(s);
    EXPECT_TRUE(Near(Corner(s), Tinted(Plain(s)))) << s;
    EXPECT_TRUE(Near(image.pixel(o + QPoint(53, 53)), Tinted(Plain(s)))) << s;
    EXPECT_EQ(image.pixel(o.x(), o.y() + 20), kBlack) << "the vertical line left of " << s;
    EXPECT_EQ(image.pixel(o.x() + 20, o.y()), kBlack) << "the horizontal line above " << s;
  }
  EXPECT_EQ(image.pixel(board_.SquareOrigin(F3) + QPoint(27, 27)), PieceColor(0, 1));
  for (Square s : {E2, E4, E7, E5, G2, F2}) EXPECT_EQ(Corner(s), Plain(s)) << s;
  ExpectAsFullRepaint("after Nf3");

  // Turned off, the board is plain again at once.
  board_.SetShowLastMove(false);
  for (Square s : {G1, F3}) EXPECT_EQ(Corner(s), Plain(s)) << s;
}

TEST_F(Marks, TheTintBlendsOverASquarePicture) {
  QImage tile(8, 8, QImage::Format_RGB32);
  tile.fill(qRgb(200, 100, 50));
  const TBitmap picture(tile);
  board_.SetSquareLight(&picture);
  board_.SetShowLastMove(true);
  Play({{E2, E4}});
  EXPECT_TRUE(Near(Corner(E4), Tinted(qRgb(200, 100, 50))));
  EXPECT_EQ(Corner(D4), Plain(D4));
}

// Every change of the shown position moves the tint, and the squares that lose it are redrawn
// plain: the partial redraw always leaves what a full repaint would draw.
TEST_F(Marks, TheTintFollowsNavigationAndEndsWithANewGameOrASetPosition) {
  board_.SetShowLastMove(true);
  for (bool whiteOnTop : {false, true}) {
    board_.SetWhiteOnTop(whiteOnTop);
    board_.NewGame();
    Play({{E2, E4}, {E7, E5}, {G1, F3}});
    using Step = std::pair<std::string, std::function<bool()>>;
    const std::pair<Step, std::pair<Square, Square>> steps[] = {
        {{"back", [&] { return board_.StepBack(); }}, {E7, E5}},
        {{"back", [&] { return board_.StepBack(); }}, {E2, E4}},
        {{"back to the start", [&] { return board_.StepBack(); }}, {None, None}},
        {{"forward", [&] { return board_.StepForward(); }}, {E2, E4}},
        {{"jump to the end", [&] { return board_.GotoMove(2, false); }}, {G1, F3}},
        {{"jump back", [&] { return board_.GotoMove(2, true); }}, {E7, E5}},
        {{"a new move there", [&] { return board_.PerformMove(D2, D4); }}, {D2, D4}},
        {{"set position", [&] { return board_.SetPosition("init"), true; }}, {None, None}},
    };
    for (const auto& [step, squares] : steps) {
      const std::string name = step.first + (whiteOnTop ? ", white on top" : "");
      ASSERT_TRUE(step.second()) << name;
      EXPECT_EQ(board_.LastMoveFrom(), squares.first) << name;
      EXPECT_EQ(board_.LastMoveTo(), squares.second) << name;
      for (Square s : {E2, E4, E7, E5, G1, F3, D2, D4}) {
        const bool marked = s == squares.first || s == squares.second;
        EXPECT_TRUE(Near(Corner(s), marked ? Tinted(Plain(s)) : Plain(s))) << name << " " << s;
      }
      ExpectAsFullRepaint(name);
    }
    board_.NewGame();
    Play({{E2, E4}});
    board_.NewGame();
    EXPECT_EQ(board_.LastMoveFrom(), None);
    EXPECT_EQ(Corner(E4), Plain(E4));
  }
}

// Captures, en passant, castling and promotion redraw more squares than the move's two; with
// both marks on, the partial redraw still matches a full repaint after each.
TEST_F(Marks, EveryKindOfMoveLeavesTheMarksAsAFullRepaintDraws) {
  board_.SetShowLastMove(true);
  board_.SetShowCheck(true);
  const std::vector<std::pair<Square, Square>> game = {
      {E2, E4}, {D7, D5}, {E4, D5}, {C7, C5}, {D5, C6}, {D8, D2}, {E1, D2},
      {G8, F6}, {C6, B7}, {E7, E6}, {B7, A8}, {F8, B4}, {D2, E2}, {E8, G8}};
  for (auto [from, to] : game) {
    ASSERT_TRUE(board_.PerformMove(from, to)) << from << "-" << to;
    EXPECT_EQ(board_.LastMoveTo(), to);
    ExpectAsFullRepaint("after " + std::to_string(from) + "-" + std::to_string(to));
  }
}

// A host may change the game again from inside a move's events (answer it, take it back, start
// anew); the squares the move changed are drawn with what stands on them when it ends.
TEST_F(Marks, AMoveChangedAgainInsideItsEventsIsDrawnAsTheGameEnds) {
  board_.SetShowLastMove(true);
  board_.SetShowCheck(true);
  struct Case {
    const char* name;
    std::function<void()> inside;
  };
  const Case cases[] = {
      {"a reply taking the piece that moved", [&] { board_.PerformMove(D8, D5); }},
      {"a step back", [&] { board_.StepBack(); }},
      {"a new game", [&] { board_.NewGame(); }},
  };
  for (const Case& c : cases) {
    board_.NewGame();
    Play({{E2, E4}, {D7, D5}});
    bool once = true;
    board_.OnLegalMove = [&](ChessGame*, Square, Square) {
      if (std::exchange(once, false)) c.inside();
    };
    ASSERT_TRUE(board_.PerformMove(E4, D5)) << c.name;
    board_.OnLegalMove = nullptr;
    ExpectAsFullRepaint(c.name);
  }
}

TEST_F(Marks, TheKingInCheckGlowsUntilTheCheckIsGone) {
  board_.SetShowCheck(true);
  Play(kFoolsMate);
  EXPECT_EQ(board_.CheckSquare(), E1);
  EXPECT_EQ(board_.LastMoveFrom(), None) << "the last move is a mark of its own";
  const QPoint e1 = board_.SquareOrigin(E1);
  const QImage& image = board_.BackingImage();
  // Red around the king (E1 is dark blue), fading out before the corners; the king on top.
  const QRgb nearKing = image.pixel(e1 + QPoint(13, 27));
  EXPECT_GT(qRed(nearKing), 160);
  EXPECT_LT(qGreen(nearKing), 40);
  EXPECT_EQ(image.pixel(e1 + QPoint(1, 1)), Plain(E1)) << "the corner";
  EXPECT_EQ(image.pixel(e1 + QPoint(27, 27)), PieceColor(0, 5));
  EXPECT_EQ(image.pixel(e1.x(), e1.y() + 27), kBlack) << "the line left of E1";
  ExpectAsFullRepaint("mate");

  ASSERT_TRUE(board_.StepBack());
  EXPECT_EQ(board_.CheckSquare(), None);
  EXPECT_EQ(image.pixel(e1 + QPoint(13, 27)), Plain(E1));
  ASSERT_TRUE(board_.StepForward());
  EXPECT_EQ(board_.CheckSquare(), E1);
  board_.SetShowCheck(false);
  EXPECT_EQ(image.pixel(e1 + QPoint(13, 27)), Plain(E1));
}

TEST_F(Marks, ColoursCanBeChosen) {
  board_.SetShowLastMove(true);
  board_.SetShowCheck(true);
  Play(kFoolsMate);
  board_.SetLastMoveColor(RGBColor(0, 0, 255));
  board_.SetCheckColor(RGBColor(0, 255, 0));
  const auto half = [](QRgb c) { return qRgb(qRed(c) / 2, qGreen(c) / 2, (qBlue(c) + 255) / 2); };
  EXPECT_TRUE(Near(Corner(H4), half(Plain(H4))));
  const QRgb nearKing = board_.BackingImage().pixel(board_.SquareOrigin(E1) + QPoint(13, 27));
  EXPECT_GT(qGreen(nearKing), 160);
  EXPECT_LT(qRed(nearKing), 40);
}

}  // namespace

// The board as the screen shows it: its drawing with the arrow layer over it.
namespace {

bool Orange(QRgb c) {
  return qRed(c) > 150 && qRed(c) > qGreen(c) + 40 && qGreen(c) > qBlue(c);
}

class Arrows : public Marks {
 protected:
  QRgb Shown(QPoint at) { return board_.grab().toImage().pixel(at); }
  QPoint Centre(Square s) const { return board_.SquareOrigin(s) + QPoint(27, 27); }
  // Midway between two squares' centres.
  QPoint Between(Square a, Square b) const { return (Centre(a) + Centre(b)) / 2; }
};

TEST_F(Arrows, LieOverThePiecesWhenShownAndFollowTheBoard) {
  board_.SetArrows({{G1, F3}});
  EXPECT_FALSE(board_.ShowArrows()) << "off by default";
  EXPECT_EQ(Shown(Between(G1, F3)), board_.BackingImage().pixel(Between(G1, F3)));

  board_.SetShowArrows(true);
  EXPECT_TRUE(Orange(Shown(Between(G1, F3))));
  const QPoint overKnight = Centre(G1) + (Centre(F3) - Centre(G1)) / 16;
  EXPECT_EQ(board_.BackingImage().pixel(overKnight), PieceColor(0, 1));
  EXPECT_TRUE(Orange(Shown(overKnight))) << "over the piece";

  // The move along the arrow redraws both squares in part; the arrow stays whole.
  Play({{G1, F3}});
  EXPECT_TRUE(Orange(Shown(overKnight)));
  EXPECT_TRUE(Orange(Shown(Centre(F3) - (Centre(F3) - Centre(G1)) / 4)));

  // Turned half round, the arrow joins the same squares where they stand now.
  board_.SetWhiteOnTop(true);
  EXPECT_TRUE(Orange(Shown(Between(G1, F3))));
  EXPECT_FALSE(Orange(Shown(QPoint(432, 432) - Between(G1, F3))));

  board_.ClearArrows();
  EXPECT_EQ(Shown(Between(G1, F3)), board_.BackingImage().pixel(Between(G1, F3)));
  board_.SetArrows({{E2, E4}});
  board_.SetShowArrows(false);
  EXPECT_EQ(Shown(Between(E2, E4)), board_.BackingImage().pixel(Between(E2, E4)));
}

}  // namespace
