// The window's answers to the board: the sounds of each kind of move, the move list, a click on
// one of its lines, BACK and NEXT.
#include "tests/app_fixture.h"

namespace {
const QStringList kPlace{"Place.wav"};
}  // namespace

TEST_F(WindowTest, EachKindOfMoveStartsItsSoundsInEventOrder) {
  const struct {
    const char* name;
    std::vector<Move> moves;  // the last one is listened to
    QStringList sounds;
  } cases[] = {
      {"quiet", {{E2, E4}}, kPlace},
      {"capture", {{E2, E4}, {D7, D5}, {E4, D5}}, {"Place.wav", "Capture.wav"}},
      {"en passant",
       {{E2, E4}, {A7, A6}, {E4, E5}, {D7, D5}, {E5, D6}},
       {"Place.wav", "Capture.wav"}},
      {"check", {{E2, E4}, {F7, F6}, {D1, H5}}, {"Place.wav", "Check.wav"}},
      {"capture with check",
       {{E2, E4}, {E7, E5}, {D1, H5}, {B8, C6}, {H5, F7}},
       {"Place.wav", "Capture.wav", "Check.wav"}},
      {"castling", {{E2, E4}, {E7, E5}, {G1, F3}, {B8, C6}, {F1, C4}, {F8, C5}, {E1, G1}}, kPlace},
      {"mate", {{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}}, {"Place.wav", "Check.wav", "Mate.wav"}},
      {"threefold repetition",
       {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}, {G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}},
       {"Place.wav", "Draw.wav"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Click(window_->NewGameArea);
    Click(window_->TwoPlayersArea);
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      TakeSounds();
      ASSERT_TRUE(Board().PerformMove(c.moves[i].from, c.moves[i].to)) << i;
    }
    EXPECT_EQ(TakeSounds(), c.sounds);
    EXPECT_EQ(HalfMovesListed(), static_cast<int>(c.moves.size()));
  }
}

TEST_F(WindowTest, TheListAlreadyShowsTheMoveWhenItsLaterSoundsStart) {
  Click(window_->TwoPlayersArea);
  int linesAtCheck = -1;
  const auto check = Board().OnCheck;
  Board().OnCheck = [&](ChessGame* sender, Square from, Square to) {
    linesAtCheck = HalfMovesListed();
    check(sender, from, to);
  };
  Play({{E2, E4}, {F7, F6}, {D1, H5}});
  EXPECT_EQ(linesAtCheck, 3);
  EXPECT_EQ(MarkedHalfMove(), 2) << "the newest line is marked";
}

TEST_F(WindowTest, SoundSwitchedOffSilencesTheMovesButNotTheList) {
  Click(window_->TwoPlayersArea);
  Click(window_->SoundArea);
  TakeSounds();
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  EXPECT_TRUE(sound_->played.isEmpty());
  EXPECT_EQ(HalfMovesListed(), 4);
  EXPECT_EQ(ListLines(), (QStringList{"1. f3 e5", "2. g4 Qh4#", "0-1"}))
      << "the moves and the result";
}

TEST_F(WindowTest, ClickingAHalfMoveShowsThePositionRightAfterIt) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}, {G1, F3}});
  const QStringList lines = ListLines();
  EXPECT_EQ(lines, (QStringList{"1. e4 e5", "2. Nf3"}));
  TakeSounds();
  // The panel and its shield do not cover the list.
  Click(window_->NewGameArea);
  TakeSounds();

  const struct {
    int row;
    int move;
    bool whiteToMove;
    char e4, e5, f3;  // what then stands on three telling squares
  } cases[] = {
      {0, 1, false, 'P', ' ', ' '},  // White's first move: move 1, Black to move
      {1, 2, true, 'P', 'p', ' '},   // Black's first move: move 2, White to move
      {2, 2, false, 'P', 'p', 'N'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ClickHalfMove(c.row);
    EXPECT_EQ(MarkedHalfMove(), c.row) << "the chosen cell stays marked";
    EXPECT_EQ(Board().CurrentMove(), c.move);
    EXPECT_EQ(Board().WhiteToMove(), c.whiteToMove);
    EXPECT_EQ(Board().Board()[E4], c.e4);
    EXPECT_EQ(Board().Board()[E5], c.e5);
    EXPECT_EQ(Board().Board()[F3], c.f3);
    EXPECT_EQ(ListLines(), lines) << "the list keeps the whole record";
  }
  EXPECT_TRUE(sound_->played.isEmpty());
}

TEST_F(WindowTest, BackAndNextStepThroughTheRecord) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}});
  EXPECT_EQ(MarkedHalfMove(), 1) << "the last move is marked";
  TakeSounds();

  Click(window_->BackArea);
  EXPECT_EQ(Board().Board()[E5], ' ');
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(HalfMovesListed(), 2) << "stepping back keeps the record";
  EXPECT_EQ(MarkedHalfMove(), 0) << "the line of the move shown is marked";
  Click(window_->NextArea);
  EXPECT_EQ(Board().Board()[E5], 'p');
  Click(window_->NextArea);  // already at the end: nothing moves, the click is still heard
  EXPECT_EQ(Board().Board()[E5], 'p');
  Click(window_->PlayArea);  // PLAY with nobody played by the computer: only the click
  EXPECT_TRUE(Board().WhiteToMove());
  EXPECT_EQ(TakeSounds(), (QStringList{"bip.wav", "bip.wav", "bip.wav", "bip.wav"}));
}
