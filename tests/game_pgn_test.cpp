// PGN: games as other programs write them open with the right moves and tags, faulty games name
// the line and the reason, what is written reads back the same, and every game the match tool
// writes opens again with its moves and tags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "game/chess_game.h"
#include "game/pgn.h"
#include "match/pgn.h"

namespace {

using testing::HasSubstr;

std::string ReadFile(const std::string& name) {
  std::ifstream in(std::string(BRENVIK_TEST_DATA) + "/pgn/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Uci(const std::vector<BoardMove>& moves) {
  std::vector<std::string> texts;
  for (const BoardMove& m : moves) texts.push_back(MoveToUci(m));
  return texts;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(PgnRead, ImportsWhatOtherProgramsWrite) {
  struct Case {
    const char* file;
    std::size_t game;
    int line;
    std::vector<PgnTag> tags;
    const char* moves;  // in UCI notation
    const char* fen;    // of the start
  };
  const Case cases[] = {
      // Seven tags and more, comments of both kinds, nested variations, NAGs and marks.
      {"annotated.pgn",
       0,
       1,
       {{"Event", "Club championship"},
        {"Site", "Oslo NOR"},
        {"Date", "2024.03.09"},
        {"Round", "4"},
        {"White", "Hansen, Ola"},
        {"Black", "Berg, Kari"},
        {"Result", "0-1"},
        {"ECO", "C50"},
        {"WhiteElo", "1850"}},
       "e2e4 e7e5 g1f3 b8c6 f1c4 c6d4 f3e5 d8g5 e5f7 g5g2 h1f1 g2e4 c4e2 d4f3",
       kStartFen.data()},
      // Missing tags (the result comes from the movetext), "0-0", a number before Black's move.
      {"annotated.pgn",
       1,
       18,
       {{"White", "Player"}, {"Black", "Brenvik NORMAL"}, {"Result", "1/2-1/2"}},
       "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8 g1f3 h7h6 g5h4 b7b6 c4d5 f6d5 h4e7 "
       "d8e7 c3d5 e6d5",
       kStartFen.data()},
      // A byte order mark, CR LF, the whole game on one line, numbers against their moves.
      {"one-line-crlf.pgn",
       0,
       1,
       {{"Event", "Blitz"}, {"Result", "*"}},
       "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 c1e3 e7e5 d4b3 c8e6 f2f3 f8e7 d1d2 e8g8 "
       "e1c1 b8d7 g2g4 b7b5 g4g5 b5b4 c3e2 f6h5",
       kStartFen.data()},
      // A set-up position with Black to move: en passant, promotions with and without '='.
      {"set-up.pgn",
       0,
       2,
       {{"Event", "Study"},
        {"Site", "?"},
        {"Date", "????.??.??"},
        {"Round", "-"},
        {"White", "?"},
        {"Black", "?"},
        {"Result", "0-1"}},
       "c7c5 d5c6 d8c8 c6c7 g8f7 e7e8q c8e8 c7c8n e8e1",
       "3r2k1/2p1P1pp/8/3P4/8/8/5PPP/6K1 b - - 0 12"},
      // The rules of movement alone: play goes on after the third repetition.
      {"played-past-draw.pgn",
       0,
       1,
       {{"Event", "Shuffle"}, {"Result", "*"}},
       "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 e2e4 e7e5",
       kStartFen.data()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " game " + std::to_string(c.game));
    const std::vector<PgnGame> games = ReadPgn(ReadFile(c.file));
    ASSERT_GT(games.size(), c.game);
    const PgnGame& g = games[c.game];
    EXPECT_EQ(g.Error, "");
    EXPECT_EQ(g.Line, c.line);
    EXPECT_EQ(g.Tags, c.tags);
    EXPECT_EQ(Uci(g.Moves), Words(c.moves));
    EXPECT_EQ(ToFen(g.Start), c.fen);
  }
  EXPECT_EQ(ReadPgn(ReadFile("annotated.pgn")).size(), 2u);
  EXPECT_TRUE(ReadPgn(" \n{only a comment}\n; and a line comment\n").empty());
}

TEST(PgnRead, NamesTheLineAndTheReasonOfAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"1. e4 e5 2. Nf9 Nc6 *", "line 1: 'Nf9' is not a move"},
      {"[Event \"x\"]\n\n1. e4 e5\n2. Ke3 *", "line 4: 'Ke3' is not a legal move"},
      {"1. d4 d5 2. Nf3 Nf6 3. Nd2 *", "line 1: 'Nd2' is ambiguous"},
      {"[Event \"x\"]\n[FEN \"8/8/8/8/8/8/8/4k3 w - - 0 1\"]\n1. e4",
       "line 2: FEN has no White king"},
      {"[FEN \"8/8/8 w\"]\n1. e4", "line 1: FEN needs 4 to 6 fields, got 2"},
      {"1. e4\n{never closed", "line 2: a comment '{' is never closed"},
      {"1. e4 (1. d4 d5\n", "line 1: a variation '(' is never closed"},
      {"1. e4 ) e5", "line 1: ')' closes no variation"},
      {"1. e4 $x e5", "line 1: '$' is not followed by a number"},
      {"1. e4 } e5", "line 1: unexpected '}'"},
      {"[Event \"x]\n1. e4", "line 1: the value of tag Event is never closed"},
      {"[Event x]\n1. e4", "line 1: tag Event has no value in quotes"},
      {"[Event \"x\"\n1. e4", "line 1: tag Event is not closed by ']'"},
      {"[ \"x\"]\n1. e4", "line 1: a tag has no name"},
  };
  for (const auto& [text, why] : cases) {
    const std::vector<PgnGame> games = ReadPgn(text);
    ASSERT_EQ(games.size(), 1u) << text;
    EXPECT_EQ(games[0].Error, why) << text;
  }
}

// A faulty game keeps what was read before the fault, and the next game is read all the same.
TEST(PgnRead, GoesOnWithTheNextGameAfterAFault) {
  const std::vector<PgnGame> games =
      ReadPgn("[Event \"first\"]\n\n1. e4 e9 2. Nf3 *\n\n[Event \"second\"]\n\n1. d4 *\n");
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].Error, "line 3: 'e9' is not a move");
  EXPECT_EQ(Uci(games[0].Moves), Words("e2e4"));
  EXPECT_EQ(games[1].Error, "");
  EXPECT_EQ(games[1].Tag("Event"), "second");
  EXPECT_EQ(games[1].Line, 5);
  EXPECT_EQ(Uci(games[1].Moves), Words("d2d4"));
}

TEST(PgnWrite, WritesTheExportForm) {
  const PgnGame study = ReadPgn(ReadFile("set-up.pgn")).at(0);
  EXPECT_EQ(WritePgn(study),
            "[Event \"Study\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"-\"]\n[White \"?\"]\n"
            "[Black \"?\"]\n[Result \"0-1\"]\n[SetUp \"1\"]\n"
            "[FEN \"3r2k1/2p1P1pp/8/3P4/8/8/5PPP/6K1 b - - 0 12\"]\n\n"
            "12... c5 13. dxc6 Rc8 14. c7 Kf7 15. e8=Q+ Rxe8 16. c8=N Re1# 0-1\n\n");
  // Missing roster tags are written as "?", the result as "*"; other tags follow in their order;
  // quotes and backslashes are escaped.
  PgnGame bare;
  bare.Tags = {{"Annotator", "A \"quoted\" \\ name"}, {"White", "Ola"}};
  EXPECT_EQ(WritePgn(bare),
            "[Event \"?\"]\n[Site \"?\"]\n[Date \"?\"]\n[Round \"?\"]\n[White \"Ola\"]\n"
            "[Black \"?\"]\n[Result \"*\"]\n[Annotator \"A \\\"quoted\\\" \\\\ name\"]\n\n*\n\n");
}

TEST(PgnWrite, SavesAGamePlayedOnTheBoard) {
  ChessGame game;
  for (auto [from, to] : {std::pair{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}})
    ASSERT_TRUE(game.PerformMove(from, to));
  const PgnGame mate =
      CasualGamePgn(game.Record(), game.Outcome(), "Player", "Brenvik NORMAL", "2026.12.16");
  EXPECT_EQ(WritePgn(mate),
            "[Event \"Casual game\"]\n[Site \"?\"]\n[Date \"2026.12.16\"]\n[Round \"-\"]\n"
            "[White \"Player\"]\n[Black \"Brenvik NORMAL\"]\n[Result \"0-1\"]\n"
            "[Termination \"normal\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n");
  const PgnGame read = ReadPgn(WritePgn(mate)).at(0);
  EXPECT_EQ(read.Tags, mate.Tags);
  EXPECT_EQ(read.Moves, mate.Moves);

  // Stepped back, the record still holds the whole game; an unfinished game is "*".
  game.StepBack();
  EXPECT_EQ(RecordToPgn(game.Record()).Moves, mate.Moves);
  game.InitGame();
  ASSERT_TRUE(game.PerformMove(E2, E4));
  const PgnGame going =
      CasualGamePgn(game.Record(), game.Outcome(), "Brenvik EASY", "Player", "????.??.??");
  EXPECT_EQ(going.Tag("Result"), "*");
  EXPECT_EQ(going.Tag("Termination"), "unterminated");
}

// A player of the match tool that picks any legal move, under-promotions included: its games run
// long, through promotions, castling, en passant and the draw rules.
class RandomPlayer : public Player {
 public:
  explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}
  void NewGame() override {}
  BoardMove Choose(const PositionSnapshot& position, const std::vector<std::string>&) override {
    const std::vector<BoardMove> moves = LegalMoves(position);
    return moves[rng_() % moves.size()];
  }

 private:
  std::mt19937 rng_;
};

TEST(PgnRoundTrip, EveryGameTheMatchToolWritesOpensWithItsMovesAndTags) {
  PlayerSetup level;
  level.Depth = 1;
  const std::unique_ptr<Player> novice = MakePlayer(level);
  level.Depth = 2;
  const std::unique_ptr<Player> middle = MakePlayer(level);
  RandomPlayer a(1), b(2);
  const Opening opening{1, {*UciToMove("e2e4"), *UciToMove("e7e5")}};
  std::vector<std::pair<Seat, Seat>> pairings = {
      {{novice.get(), "NOVICE"}, {middle.get(), "MIDDLE"}},
      {{middle.get(), "MIDDLE"}, {novice.get(), "NOVICE"}}};
  for (int i = 0; i < 12; ++i) pairings.push_back({{&a, "random a"}, {&b, "random \"b\""}});
  std::string file;
  std::vector<PgnGame> written;
  for (std::size_t i = 0; i < pairings.size(); ++i) {
    const PlayedGame played = PlayGame(opening, pairings[i].first, pairings[i].second, 300);
    const PgnHeader header{"Brenvik match",        "?",
                           "2026.12.16",           static_cast<int>(i) + 1,
                           pairings[i].first.Name, pairings[i].second.Name};
    written.push_back(MatchGamePgn(header, played));
    file += PgnText(header, played);
  }
  const std::vector<PgnGame> read = ReadPgn(file);
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Error, "") << "game " << i + 1;
    EXPECT_EQ(read[i].Tags, written[i].Tags) << "game " << i + 1;
    EXPECT_EQ(read[i].Moves, written[i].Moves) << "game " << i + 1;
  }
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
