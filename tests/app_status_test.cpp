// What the window shows of the game besides the board: the result banner with the list's result
// line, the whose-move line, and the list's marked line, which never navigates by itself.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <QFontMetrics>

#include "app/move_list_rows.h"
#include "app/window_colours.h"
#include "tests/app_fixture.h"

namespace {

// Half-moves from a position, found on a scratch game: no pawn move, no capture, no position
// standing twice, and the game going on until the last, which ends it as `last` says.
std::vector<Move> QuietWalk(const std::string& fen, int count, GameOutcome last) {
  FenPosition position;
  std::string error;
  ChessGame game;
  if (!ParseFen(fen, position, error) || !game.SetUpPosition(position, error)) return {};
  const auto key = [&] { return game.Position() + (game.WhiteToMove() ? 'w' : 'b'); };
  std::set<std::string> seen{key()};
  std::vector<Move> moves;
  while (static_cast<int>(moves.size()) < count) {
    const bool final = static_cast<int>(moves.size()) + 1 == count;
    bool found = false;
    for (int from = A8; from <= H1 && !found; ++from) {
      const char piece = game.Board()[from];
      if (piece == ' ' || std::tolower(piece) == 'p') continue;
      for (int to = A8; to <= H1 && !found; ++to) {
        const auto f = static_cast<Square>(from);
        const auto t = static_cast<Square>(to);
        if (game.Board()[t] != ' ' || !game.IsLegalMove(f, t)) continue;
        game.PerformMove(f, t);
        if (seen.count(key()) || game.Outcome() != (final ? last : GameOutcome::Ongoing)) {
          game.StepBack();
          continue;
        }
        seen.insert(key());
        moves.push_back({f, t});
        found = true;
      }
    }
    if (!found) return {};
  }
  return moves;
}

const char kWalkStart[] = "1n2k2r/8/8/8/8/8/8/R3K1N1 w - - 0 1";

}  // namespace

TEST(MoveListRowsTest, LinesFollowTheHalfMovesFromTheRecordsStart) {
  GameRecord record;  // starts at (1, White)
  const struct {
    int move;
    bool white;
    int row;
  } cases[] = {{1, true, -1}, {1, false, 0}, {2, true, 1}, {2, false, 2}, {10, true, 17}};
  for (const auto& c : cases) {
    EXPECT_EQ(ListedHalfMoveOf(record, c.move, c.white), c.row) << c.move << c.white;
    if (c.row >= 0) {
      EXPECT_EQ(PositionAfterListed(record, c.row), (TRecordPosition{c.move, c.white}));
    }
  }
  // A record that starts with Black to move: its first line is Black's move.
  record.RecordStartWhite = false;
  EXPECT_EQ(ListedHalfMoveOf(record, 1, false), -1);
  EXPECT_EQ(ListedHalfMoveOf(record, 2, true), 0);
  EXPECT_EQ(PositionAfterListed(record, 0), (TRecordPosition{2, true}));
  record.RecordEndMove = 3;
  record.RecordEndWhite = true;
  EXPECT_EQ(ListedHalfMoveCount(record), 3);
}

TEST_F(WindowTest, EachEndOfAGameIsNamedOverTheBoardAndScoredInTheList) {
  const std::vector<Move> fifty = QuietWalk(kWalkStart, 100, GameOutcome::FiftyMoves);
  ASSERT_EQ(fifty.size(), 100u);
  const struct {
    const char* fen;  // nullptr: the starting position
    std::vector<Move> moves;
    const char* banner;
    const char* score;
  } cases[] = {
      {nullptr,
       {{E2, E4}, {E7, E5}, {F1, C4}, {B8, C6}, {D1, H5}, {G8, F6}, {H5, F7}},
       "CHECKMATE - WHITE WINS",
       "1-0"},
      {nullptr, {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}, "CHECKMATE - BLACK WINS", "0-1"},
      {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", {{F1, F7}}, "DRAW - STALEMATE", "1/2-1/2"},
      {"7k/8/8/8/8/8/1r6/K1B5 w - - 0 1", {{A1, B2}}, "DRAW - INSUFFICIENT MATERIAL", "1/2-1/2"},
      {nullptr,
       {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}},
       "DRAW - THREEFOLD REPETITION",
       "1/2-1/2"},
      {kWalkStart, fifty, "DRAW - FIFTY MOVES", "1/2-1/2"},
  };
  TResultBanner* banner = window_->ResultBanner;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banner);
    Click(window_->NewGameArea);
    Click(window_->TwoPlayersArea);
    if (c.fen) SetUpFen(c.fen);
    Play(std::vector<Move>(c.moves.begin(), c.moves.end() - 1));
    EXPECT_FALSE(banner->isVisible());
    TakeSounds();
    Play({c.moves.back()});
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->Text(), c.banner);
    EXPECT_EQ(window_->WhoseMoveLine->text(), c.banner);
    // Large, and whole on the strip.
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(banner->TextHeight());
    EXPECT_GE(banner->TextHeight(), 20);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(banner->Text()), banner->width());
    EXPECT_EQ(HalfMovesListed(), static_cast<int>(c.moves.size()));
    EXPECT_EQ(ListLines().back(), c.score);
    EXPECT_EQ(MarkedHalfMove(), static_cast<int>(c.moves.size()) - 1)
        << "the last move stays marked, not the score";
    EXPECT_FALSE(TakeSounds().contains("bip.wav")) << "the move's own sounds only";
  }
}

TEST_F(WindowTest, TheBannerLetsClicksThroughToTheBoard) {
  const QRect banner = window_->ResultBanner->geometry();
  EXPECT_TRUE(window_->ResultBanner->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_TRUE(window_->Board->geometry().contains(banner.center()));
  Click(window_->TwoPlayersArea);
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  ASSERT_TRUE(window_->ResultBanner->isVisible());
  EXPECT_EQ(window_->CentralPanel->childAt(banner.center()), window_->Board);
}

TEST_F(WindowTest, TheBannerFollowsTheShownPositionAndGoesWithTheGame) {
  Click(window_->TwoPlayersArea);
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  TResultBanner* banner = window_->ResultBanner;
  ASSERT_TRUE(banner->isVisible());

  // Stepping back hides it, the score stays the game's last line; at the end it is back.
  Click(window_->BackArea);
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(window_->WhoseMoveLine->text(), "BLACK TO MOVE");
  EXPECT_EQ(ListLines().back(), "0-1");
  Click(window_->NextArea);
  EXPECT_TRUE(banner->isVisible());
  TMoveTable* list = window_->MoveList;
  ClickHalfMove(0);
  EXPECT_FALSE(banner->isVisible());
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_TRUE(banner->isVisible());
  // The score row and the move numbers show no position: a click on them leaves the board and
  // the mark as they are.
  for (const auto& [row, column] : {std::pair{2, 0}, {0, 0}, {1, int(TMoveTable::NumberColumn)}}) {
    ClickAt(list, list->CellRect(row, column).center());
    EXPECT_EQ(MarkedHalfMove(), 3);
  }
  EXPECT_TRUE(banner->isVisible());

  // The new-game panel covers the board's middle: the banner waits behind it, CANCEL brings it
  // back, a new game takes it away.
  Click(window_->NewGameArea);
  EXPECT_FALSE(banner->isVisible());
  Click(window_->CancelArea);
  EXPECT_TRUE(banner->isVisible());
  Click(window_->NewGameArea);
  Click(window_->TwoPlayersArea);
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(HalfMovesListed(), 0);
  EXPECT_EQ(window_->WhoseMoveLine->text(), "WHITE TO MOVE");

  // A move from an earlier position ends the record there: no result, no banner.
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  ASSERT_TRUE(banner->isVisible());
  Click(window_->BackArea);
  Play({{D8, E7}});
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(HalfMovesListed(), 4);
  EXPECT_EQ(ListLines(), (QStringList{"1. f3 e5", "2. g4 Qe7"}));
  EXPECT_EQ(window_->WhoseMoveLine->text(), "WHITE TO MOVE");
}

TEST_F(WindowTest, TheWhoseMoveLineSaysWhoPlaysNext) {
  QLabel* line = window_->WhoseMoveLine;
  Click(window_->TwoPlayersArea);
  EXPECT_EQ(line->text(), "WHITE TO MOVE");
  Play({{E2, E4}});
  EXPECT_EQ(line->text(), "BLACK TO MOVE");

  // The computer playing White thinks as soon as the game starts.
  Click(window_->NewGameArea);
  Click(window_->LevelArea(TLevel::Novice));
  Click(window_->PlayBlackArea);
  EXPECT_EQ(line->text(), "COMPUTER THINKING");
  ASSERT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 1; }, 30000));
  Settle();
  EXPECT_EQ(line->text(), "BLACK TO MOVE");

  // Playing White: after a move by hand and the reply, BACK leaves the computer to move, stopped
  // until PLAY.
  Click(window_->NewGameArea);
  Click(window_->PlayWhiteArea);
  EXPECT_EQ(line->text(), "WHITE TO MOVE");
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ASSERT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 2; }, 30000));
  Settle();
  EXPECT_EQ(line->text(), "WHITE TO MOVE");
  Click(window_->BackArea);
  EXPECT_EQ(line->text(), "COMPUTER TO MOVE - PLAY");
  Click(window_->PlayArea);
  EXPECT_EQ(line->text(), "COMPUTER THINKING");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Board().WhiteToMove(); }, 30000));
  Settle();
  EXPECT_EQ(line->text(), "WHITE TO MOVE");

  // Back at the start, a move by hand sets the computer going again (at MASTER, so that it is
  // still thinking when the window looks, once the drop's command is complete).
  Click(window_->BackArea);
  Click(window_->BackArea);
  Click(window_->LevelEntryArea(TLevel::Master));
  EXPECT_EQ(line->text(), "WHITE TO MOVE");
  ASSERT_TRUE(Board().UserMove(D2, D4));
  Settle();
  EXPECT_EQ(line->text(), "COMPUTER THINKING");
}

TEST_F(WindowTest, MarkingAHalfMoveNeverMovesTheBoardOnlyAPersonsChoiceDoes) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}});
  TMoveTable* list = window_->MoveList;
  EXPECT_EQ(MarkedHalfMove(), 3);

  // The window marks the cell of each position it is shown, and the board stays there.
  const struct {
    TActiveArea* command;
    int marked;
    int move;
    bool white;
  } steps[] = {
      {window_->BackArea, 2, 2, false}, {window_->BackArea, 1, 2, true},
      {window_->NextArea, 2, 2, false}, {window_->BackArea, 1, 2, true},
      {window_->BackArea, 0, 1, false}, {window_->BackArea, -1, 1, true},  // the start: none
  };
  for (const auto& s : steps) {
    Click(s.command);
    Settle();
    EXPECT_EQ(MarkedHalfMove(), s.marked);
    // The marked cell, and it alone, is drawn on the marking colour.
    const QImage shown = list->grab().toImage();
    for (int i = 0; i < HalfMovesListed(); ++i) {
      EXPECT_EQ(shown.pixelColor(list->HalfMoveRect(i).topLeft()) == kRuleBlue, i == s.marked)
          << i << " with " << s.marked << " marked";
    }
    EXPECT_EQ(Board().CurrentMove(), s.move) << s.marked;
    EXPECT_EQ(Board().WhiteToMove(), s.white) << s.marked;
  }

  // A person's keys in the list move the board: Down and Up to the same side's move a row away,
  // End and Home; the window's Left and Right go on working there.
  list->setFocus();
  const struct {
    Qt::Key key;
    int marked;
    char e5, f3;
  } keys[] = {
      {Qt::Key_Down, 0, ' ', ' '},  {Qt::Key_Down, 2, 'p', 'N'},  {Qt::Key_Down, 2, 'p', 'N'},
      {Qt::Key_Up, 0, ' ', ' '},    {Qt::Key_End, 3, 'p', 'N'},   {Qt::Key_Left, 2, 'p', 'N'},
      {Qt::Key_Home, 0, ' ', ' '},  {Qt::Key_Right, 1, 'p', ' '}, {Qt::Key_Left, 0, ' ', ' '},
      {Qt::Key_Left, -1, ' ', ' '},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    Key(k.key, Qt::NoModifier, list);
    EXPECT_EQ(MarkedHalfMove(), k.marked);
    EXPECT_EQ(Board().Board()[E5], k.e5);
    EXPECT_EQ(Board().Board()[F3], k.f3);
  }
}

TEST_F(WindowTest, TheListShowsTheNewestRowAndScrollsBackToTheMarkedOne) {
  // Thirty rows, more than the list shows at once.
  const std::vector<Move> walk = QuietWalk(kWalkStart, 60, GameOutcome::Ongoing);
  ASSERT_EQ(walk.size(), 60u);
  Click(window_->TwoPlayersArea);
  SetUpFen(kWalkStart);
  TMoveTable* list = window_->MoveList;
  const auto shown = [&](int index) { return list->rect().contains(list->HalfMoveRect(index)); };
  for (const Move& m : walk) {
    Play({m});
    EXPECT_TRUE(shown(HalfMovesListed() - 1)) << HalfMovesListed();
  }
  EXPECT_TRUE(list->ScrollBarShown());
  EXPECT_FALSE(shown(0));
  for (int i = 0; i < 59; ++i) Click(window_->BackArea);
  EXPECT_EQ(MarkedHalfMove(), 0);
  EXPECT_TRUE(shown(0));
  for (int i = 0; i < 59; ++i) Key(Qt::Key_PageDown);
  EXPECT_EQ(MarkedHalfMove(), 59);
  EXPECT_TRUE(shown(59));
}
