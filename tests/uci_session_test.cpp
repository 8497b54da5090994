// The protocol session driven line by line, with its answers read back from a string stream.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine_fixture.h"
#include "uci/fen.h"
#include "uci/info_line.h"
#include "uci/move_text.h"
#include "uci/search_limits.h"
#include "uci/session.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Feeds the lines to a fresh session, lets its last search end as at the end of the input, and
// returns everything it wrote.
std::vector<std::string> Converse(const std::vector<std::string>& input) {
  std::ostringstream out;
  {
    UciSession session(out);
    for (const std::string& line : input) session.Handle(line);
    session.Finish();
  }
  return Lines(out.str());
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) found.push_back(line);
  }
  return found;
}

// The info lines an engine writes for a search, without their times.
std::vector<std::string> InfoWithoutTime(const std::vector<std::string>& lines) {
  std::vector<std::string> found;
  for (const std::string& line : Matching(lines, "info depth")) {
    const std::size_t time = line.find(" time ");
    const std::size_t pv = line.find(" pv");
    found.push_back(line.substr(0, time) + (pv == std::string::npos ? "" : line.substr(pv)));
  }
  return found;
}

std::string Repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

std::vector<std::string> DirectSearch(engine::ChessEngine& e, int depth) {
  std::vector<std::string> found;
  e.OnIteration = [&](const engine::SearchIteration& it) {
    const std::string line = InfoLine(it, e.Nodes, std::chrono::milliseconds(0));
    found.push_back(line.substr(0, line.find(" time ")) + line.substr(line.find(" pv")));
  };
  e.Think(depth);
  return found;
}

TEST(UciSession, IdentifiesItselfAndAnswersIsReady) {
  EXPECT_THAT(Converse({"uci", "isready"}),
              ElementsAre("id name Brenvik", StartsWith("id author "),
                          "option name Level type combo default none var none var NOVICE var "
                          "MIDDLE var NORMAL var DIFFICULT var MASTER",
                          "uciok", "readyok"));
}

TEST(UciSession, ReportsEveryIterationThenOneBestMove) {
  // The start position at depth 4 from a new engine: 41, 117, 1699 and 8308 nodes per iteration.
  EXPECT_THAT(InfoWithoutTime(Converse({"position startpos", "go depth 4"})),
              ElementsAre("info depth 1 score cp 28 nodes 41 pv d2d4",
                          "info depth 2 score cp 0 nodes 158 pv d2d4 d7d5",
                          "info depth 3 score cp 25 nodes 1857 pv d2d4 d7d5 b1c3",
                          "info depth 4 score cp 2 nodes 10165 pv e2e4 g8f6 e4e5 f6e4"));
  const auto lines = Converse({"position startpos", "go depth 4"});
  EXPECT_THAT(Matching(lines, "bestmove"), ElementsAre("bestmove e2e4"));
  EXPECT_EQ(lines.back(), "bestmove e2e4");
  EXPECT_THAT(lines[3], testing::MatchesRegex("info depth 4 score cp 2 nodes 10165 time [0-9]+ "
                                              "nps [0-9]+ pv e2e4 g8f6 e4e5 f6e4"));
}

TEST(UciSession, PlaysTheMovesOfThePositionCommand) {
  EXPECT_EQ(Converse({"position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1",
                      "go perft 1"})
                .back(),
            "Nodes searched: 37");
  // An en passant capture, then a capturing promotion: White keeps the king moves e2, f3, g2,
  // g3 and f4-f5 against the queen on c1.
  EXPECT_EQ(
      Converse({"position fen 4k3/8/8/8/4p3/8/3P1P2/2N1K3 w - - 0 1 moves d2d4 e4d3 f2f4 d3d2 "
                "e1f2 d2c1q",
                "go perft 1"})
          .back(),
      "Nodes searched: 5");
}

TEST(UciSession, SearchesFromTheLastMoveOfTheList) {
  // After 1. f3 e5 2. g4 Black mates with Qh4.
  const auto lines = Converse({"position startpos moves f2f3 e7e5 g2g4", "go depth 2"});
  EXPECT_THAT(Matching(lines, "bestmove"), ElementsAre("bestmove d8h4"));
  EXPECT_THAT(lines.front(), HasSubstr("score mate 1"));
}

TEST(UciSession, PlaysOnRatherThanRepeatAWonPositionAThirdTime) {
  // The moves lead White's queen and king round a cycle twice; e5d5 would close it a third time.
  const auto cycled = Converse(
      {"position fen 8/8/4k3/8/8/8/8/3QK3 w - - 0 1 moves e1d2 e6d5 d2c3 d5e5 d1d4 e5e6 d4e4 e6d6 "
       "c3d4 d6c7 d4d5 c7b7 d5e5 b7c7 e5d5 c7b7 d5e5 b7c7",
       "go depth 2"});
  ASSERT_THAT(cycled.back(), StartsWith("bestmove "));
  EXPECT_NE(cycled.back(), "bestmove e5d5");
  // The same position set up without its moves has no history to repeat.
  EXPECT_EQ(Converse({"position fen 8/2k5/8/4K3/4Q3/8/8/8 w - - 0 1", "go depth 2"}).back(),
            "bestmove e5d5");
}

TEST(UciSession, NamesThePromotionPiece) {
  EXPECT_THAT(Converse({"position fen 8/P7/8/8/8/7k/8/7K w - - 0 1", "go depth 1"}),
              ElementsAre(testing::MatchesRegex("info depth 1 score cp 900 .* pv a7a8q.*"),
                          "bestmove a7a8q"));
}

TEST(UciSession, KeepsTheEngineBetweenSearchesUntilANewGame) {
  // The line of a first search orders the first iteration of the next: searched again, the start
  // position gets e2-e4 (held from before) searched first, where a new engine starts with d2-d4.
  auto kept = EngineAt(kStartFen);
  DirectSearch(*kept, 4);
  const std::vector<std::string> afterFirst = DirectSearch(*kept, 3);
  const std::vector<std::string> fresh = DirectSearch(*EngineAt(kStartFen), 3);
  ASSERT_NE(afterFirst, fresh);

  const auto keptLines = InfoWithoutTime(
      Converse({"position startpos", "go depth 4", "position startpos", "go depth 3"}));
  const auto newLines = InfoWithoutTime(Converse(
      {"position startpos", "go depth 4", "ucinewgame", "position startpos", "go depth 3"}));
  ASSERT_EQ(keptLines.size(), 7u);
  ASSERT_EQ(newLines.size(), 7u);
  EXPECT_EQ(std::vector(keptLines.begin() + 4, keptLines.end()), afterFirst);
  EXPECT_EQ(std::vector(newLines.begin() + 4, newLines.end()), fresh);
}

TEST(UciSession, AnswersNoneWithoutALegalMove) {
  const auto mated = Converse({"position fen 1k6/1Q6/2K5/8/8/8/8/8 b - - 0 1", "go depth 2"});
  ASSERT_EQ(mated.size(), 3u);
  EXPECT_THAT(InfoWithoutTime(mated), ElementsAre("info depth 1 score mate 0 nodes 1",
                                                  "info depth 2 score mate 0 nodes 2"));
  EXPECT_EQ(mated.back(), "bestmove (none)");
  const auto stalemated = Converse({"position fen k7/8/1QK5/8/8/8/8/8 b - - 0 1", "go depth 1"});
  EXPECT_THAT(stalemated, ElementsAre(HasSubstr("score cp 0 nodes 1 "), "bestmove (none)"));
}

TEST(UciSession, InfiniteSearchAnswersIsReadyAndWaitsForStop) {
  std::ostringstream out;
  UciSession session(out);
  session.Handle("position startpos");
  session.Handle("go infinite");
  session.Handle("isready");
  session.Handle("stop");
  const auto lines = Lines(out.str());
  EXPECT_THAT(Matching(lines, "readyok"), ElementsAre("readyok"));
  ASSERT_THAT(Matching(lines, "bestmove"), ElementsAre(StartsWith("bestmove ")));
  EXPECT_THAT(lines.back(), StartsWith("bestmove "));
  session.Handle("stop");  // nothing runs any more: no second answer
  EXPECT_EQ(Matching(Lines(out.str()), "bestmove").size(), 1u);
}

// An output that the search thread may write to while the test reads it: every write and the
// read of the text take one lock (there is no buffer, so every write reaches the overrides).
class SharedOutput : public std::streambuf {
 public:
  std::string Text() {
    std::lock_guard lock(mutex_);
    return text_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    std::lock_guard lock(mutex_);
    text_.push_back(traits_type::to_char_type(c));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::lock_guard lock(mutex_);
    text_.append(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  std::mutex mutex_;
  std::string text_;
};

TEST(UciSession, InfiniteSearchOfAFinishedTreeStillWaitsForStop) {
  // Stalemate: every iteration is done at once, yet the answer must wait for "stop". The output
  // is read while the search may still be reporting its iterations.
  SharedOutput output;
  std::ostream out(&output);
  UciSession session(out);
  session.Handle("position fen k7/8/1QK5/8/8/8/8/8 b - - 0 1");
  session.Handle("go infinite");
  session.Handle("isready");
  EXPECT_THAT(Matching(Lines(output.Text()), "bestmove"), ElementsAre());
  session.Handle("stop");
  EXPECT_THAT(Matching(Lines(output.Text()), "bestmove"), ElementsAre("bestmove (none)"));
}

TEST(UciSession, TimedSearchesAnswerWithTheLastCompletedIteration) {
  for (const char* go : {"go movetime 100", "go wtime 2000 btime 2000 winc 10 binc 10",
                         "go btime 10 wtime 500 movestogo 1", "go movetime 0"}) {
    const auto lines = Converse({"position fen " + std::string(kKiwipete), go});
    const auto best = Matching(lines, "bestmove");
    ASSERT_EQ(best.size(), 1u) << go;
    const auto infos = Matching(lines, "info depth");
    if (infos.empty()) continue;  // stopped before depth 1: a legal move (see BestMoveText)
    const std::string last = infos.back();
    EXPECT_EQ(last.substr(last.find(" pv ") + 4, 4), best.front().substr(9, 4)) << go;
  }
}

TEST(UciSession, StopsARunningSearchForQuitAndForANewGo) {
  std::ostringstream out;
  {
    UciSession session(out);
    session.Handle("go infinite");
    session.Handle("go infinite");
    EXPECT_FALSE(session.Handle("quit"));
  }
  EXPECT_EQ(Matching(Lines(out.str()), "bestmove").size(), 2u);
}

TEST(UciSession, CountsPerftByRootMove) {
  const auto lines = Converse({"position fen " + std::string(kKiwipete), "go perft 2"});
  ASSERT_EQ(lines.size(), 49u);
  EXPECT_EQ(lines.back(), "Nodes searched: 2039");
  EXPECT_THAT(lines, testing::Contains("e1g1: 43"));
  EXPECT_THAT(lines, testing::Contains("e2a6: 36"));
}

TEST(UciSession, RefusesBadInputAndKeepsThePosition) {
  struct Bad {
    const char* line;
    const char* reply;
  };
  const Bad bad[] = {
      {"position startpos moves e2e5", "'e2e5' is not a legal move"},
      {"position startpos moves e2e4 e7e5 e1e2 e8e7 e2e3 a7a8q", "move 6 'a7a8q'"},
      {"position startpos moves e2e4 xx", "move 2 'xx'"},
      {"position fen 8/8/8/8/8/8/8/8/8 w - - 0 1", "more than 8 ranks"},
      {"position fen", "4 to 6 fields"},
      {"position startpos e2e4", "only be followed by moves"},
      {"position", "startpos or fen"},
      {"go perft 0", "depth 0 is out of range 1..8"},
      {"go perft 99999999999999999999", "not a whole number"},
      {"go perft", "exactly one depth"},
      {"bench 0", "out of range 1..8"},
      {"bench 1 2", "at most one depth"},
      {"flip", "unknown command 'flip'"},
  };
  std::vector<std::string> input = {"position fen " + std::string(kKiwipete)};
  for (const Bad& b : bad) input.push_back(b.line);
  input.push_back("go perft 1");
  const auto lines = Converse(input);
  ASSERT_EQ(lines.size(), std::size(bad) + 49);
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    EXPECT_THAT(lines[i], StartsWith("info string ")) << bad[i].line;
    EXPECT_THAT(lines[i], HasSubstr(bad[i].reply)) << bad[i].line;
  }
  EXPECT_EQ(lines.back(), "Nodes searched: 48");
}

TEST(UciSession, AnswersAGoWithABadArgumentAfterADepthOneSearch) {
  const std::pair<const char*, const char*> bad[] = {
      {"go depth 0", "depth 0 is out of range 1..63"},
      {"go depth 64", "out of range"},
      {"go depth", "needs a whole number"},
      {"go depth five", "needs a whole number"},
      {"go movestogo 0 wtime 100", "movestogo 0 is out of range"},
      {"go ponder", "go ponder is not supported"},
      {"go nodes 0", "nodes 0 is out of range"},
      {"go mate 0", "mate 0 is out of range 1..32"},
      {"go searchmoves depth 2", "searchmoves needs at least one move"},
      {"go searchmoves e2e4 e2e5", "'e2e5' is not a legal move"},
  };
  for (const auto& [line, reply] : bad) {
    const auto lines = Converse({"position startpos", line});
    ASSERT_EQ(lines.size(), 3u) << line;
    EXPECT_THAT(lines[0], StartsWith("info string ")) << line;
    EXPECT_THAT(lines[0], HasSubstr(reply)) << line;
    EXPECT_THAT(lines[1], StartsWith("info depth 1 ")) << line;
    EXPECT_EQ(lines[2], "bestmove d2d4") << line;
  }
}

TEST(UciSession, CapsEveryDepthAtTheChosenLevel) {
  struct Case {
    std::vector<std::string> options;
    const char* go;
    int deepest;
  };
  const Case cases[] = {
      {{"setoption name Level value MASTER"}, "go wtime 60000 btime 60000", 5},
      {{"setoption name level value novice"}, "go depth 3", 1},
      {{"setoption name Level value NORMAL"}, "go depth 2", 2},
      {{"setoption name Level value MIDDLE", "ucinewgame"}, "go depth 9", 2},
      {{"setoption name Level value DIFFICULT", "setoption name Level value none"},
       "go depth 6",
       6},
      // A value outside the combo keeps the level that was set.
      {{"setoption name Level value DIFFICULT", "setoption name Level value EXPERT"},
       "go depth 7",
       4},
  };
  for (const Case& c : cases) {
    std::vector<std::string> input = c.options;
    input.insert(input.end(), {"position startpos moves e2e4", c.go});
    const auto infos = InfoWithoutTime(Converse(input));
    ASSERT_FALSE(infos.empty()) << c.go;
    EXPECT_THAT(infos.back(), StartsWith("info depth " + std::to_string(c.deepest) + " "))
        << c.options.back() << " / " << c.go;
  }
}

TEST(UciSession, IgnoresUnknownOptionsWithAnInfoString) {
  EXPECT_THAT(Converse({"setoption name Hash value 64", "setoption name Clear Hash",
                        "setoption name Level value EXPERT", "setoption Level", "isready"}),
              ElementsAre("info string unknown option 'Hash' ignored",
                          "info string unknown option 'Clear Hash' ignored",
                          "info string Level has no value 'EXPERT'; it stays none",
                          StartsWith("info string setoption needs"), "readyok"));
}

TEST(UciSession, SearchesOnlyTheListedMoves) {
  // White mates with Qxf7; each list leaves it out, and the answer must come from the list, also
  // when the search stops before its first iteration is done (nodes 1).
  const std::string mateInOne =
      "position fen r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4";
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"go depth 3 searchmoves a2a3 h2h3", {"a2a3", "h2h3"}},
      {"go searchmoves g2g4 depth 2", {"g2g4"}},
      {"go searchmoves b1c3 c4b5 nodes 1", {"b1c3", "c4b5"}},
      {"go searchmoves e1e2 movetime 50", {"e1e2"}},
      // A move named many times is one root move, however long the list: more names than the
      // engine holds moves for a ply, and far more.
      {"go depth 2 searchmoves" + Repeated(" d2d4", 1733), {"d2d4"}},
      {"go searchmoves" + Repeated(" a2a3 h2h3", 150'000) + " depth 2", {"a2a3", "h2h3"}},
  };
  for (const auto& [go, allowed] : cases) {
    const std::string shown = go.substr(0, 60);
    const auto lines = Converse({mateInOne, go});
    ASSERT_THAT(lines, testing::Not(testing::IsEmpty())) << shown;
    ASSERT_THAT(lines.back(), StartsWith("bestmove ")) << shown;
    EXPECT_THAT(allowed, testing::Contains(lines.back().substr(9))) << shown;
    for (const std::string& info : Matching(lines, "info depth")) {
      EXPECT_THAT(allowed, testing::Contains(info.substr(info.find(" pv ") + 4, 4))) << shown;
    }
  }
}

TEST(UciSession, SearchesAsWithoutAListWhenEveryMoveIsNamed) {
  std::string everyMove;
  for (engine::EngineMove m : EngineAt(kKiwipete)->LegalMoves())
    everyMove += " " + engine::ToLongAlgebraic(m);
  const std::string position = "position fen " + std::string(kKiwipete);
  const auto listed =
      InfoWithoutTime(Converse({position, "go depth 3 searchmoves" + Repeated(everyMove, 50)}));
  EXPECT_EQ(listed, InfoWithoutTime(Converse({position, "go depth 3"})));
}

TEST(UciSession, StopsAtTheNodeLimit) {
  const auto lines = Converse({"position fen " + std::string(kKiwipete), "go nodes 20000"});
  const auto infos = Matching(lines, "info depth");
  ASSERT_FALSE(infos.empty());
  for (const std::string& info : infos) {
    const std::size_t at = info.find(" nodes ") + 7;
    EXPECT_LE(std::stoull(info.substr(at)), 20000u) << info;
  }
  // Without the limit the search would go on to depth 63: it stopped on the limit.
  EXPECT_THAT(infos.back(), testing::Not(StartsWith("info depth 6")));
  EXPECT_THAT(lines.back(), StartsWith("bestmove "));
}

TEST(UciSession, LooksForAMateOfTheGivenLength) {
  // Mate in two on the back rank: 1. Rd8+ Rxd8 2. Rxd8#.
  const auto lines =
      Converse({"position fen r5k1/5ppp/8/8/8/8/3R1PPP/3R2K1 w - - 0 1", "go mate 2"});
  const auto infos = InfoWithoutTime(lines);
  ASSERT_FALSE(infos.empty());
  EXPECT_THAT(infos.back(), HasSubstr("score mate 2 "));
  EXPECT_LE(infos.size(), 3u);  // never deeper than the 3 plies of a mate in two
  EXPECT_THAT(lines.back(), testing::AnyOf("bestmove d1d8", "bestmove d2d8"));
  // No mate in one exists in the opening: the search ends after its single ply.
  const auto none = InfoWithoutTime(Converse({"position startpos", "go mate 1"}));
  ASSERT_EQ(none.size(), 1u);
  EXPECT_THAT(none.back(), StartsWith("info depth 1 score cp "));
}

TEST(UciSession, IgnoresBlankLinesAndCarriageReturns) {
  EXPECT_THAT(Converse({"", "   ", "isready\r"}), ElementsAre("readyok"));
}

TEST(ScoreText, WritesMatesInMoves) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {28, "cp 28"},      {-350, "cp -350"},   {9999, "mate 1"},   {9997, "mate 2"},
      {-10000, "mate 0"}, {-9998, "mate -1"},  {-9996, "mate -2"}, {9937, "mate 32"},
      {9935, "cp 9935"},  {-9935, "cp -9935"},
  };
  for (const auto& [score, text] : cases) EXPECT_EQ(ScoreText(score), text) << score;
}

TEST(FindMove, NamesOnlyLegalMovesExactly) {
  auto e = EngineAt("r3k3/1P6/8/8/8/8/8/R3K2R w KQq - 0 1");
  const std::vector<engine::EngineMove> legal = e->LegalMoves();
  const std::pair<const char*, const char*> cases[] = {
      {"e1g1", "e1g1"},  {"e1c1", "e1c1"},   {"b7a8n", "b7a8n"}, {"b7b8q", "b7b8q"},
      {"b7b8", nullptr}, {"b7b8Q", nullptr}, {"b7b8k", nullptr}, {"a1a9", nullptr},
      {"e1e3", nullptr}, {"e1", nullptr},    {"e1g1q", nullptr}, {"", nullptr},
  };
  for (const auto& [text, found] : cases) {
    const auto move = FindMove(text, legal);
    if (found == nullptr) {
      EXPECT_FALSE(move) << text;
    } else {
      ASSERT_TRUE(move) << text;
      EXPECT_EQ(engine::ToLongAlgebraic(*move), found);
    }
  }
}

TEST(BestMoveText, FallsBackToTheHeldMoveThenTheFirstLegalMove) {
  auto e = EngineAt(kStartFen);
  EXPECT_EQ(BestMoveText(*e, {}), "a2a3");  // PV[0][0] of a new engine is a8a8
  e->Think(1);
  ASSERT_EQ(engine::ToLongAlgebraic(e->PV[0][0]), "d2d4");
  EXPECT_EQ(BestMoveText(*e, {}), "d2d4");
  e->ReadBoard(EngineAt("4k3/8/8/8/8/8/8/R3K3 w - - 0 1")->Snapshot());
  EXPECT_EQ(BestMoveText(*e, {}), "a1a2");  // d2d4 is no move here
  EXPECT_EQ(BestMoveText(*e, {engine::EngineMove{56, 0, 0, 1}}), "a1a8");
}

TEST(SearchLimits, ReadsTheGoWords) {
  SearchLimits limits;
  std::string error;
  const std::vector<std::string_view> words = {"wtime", "-5", "btime",     "4000", "winc",  "20",
                                               "binc",  "30", "movestogo", "12",   "depth", "7"};
  ASSERT_TRUE(ParseSearchLimits(words, limits, error)) << error;
  EXPECT_EQ(limits.Depth, 7);
  EXPECT_FALSE(limits.Infinite);
  EXPECT_EQ(limits.WhiteTime, 0);
  EXPECT_EQ(limits.BlackTime, 4000);
  EXPECT_EQ(limits.BlackIncrement, 30);
  EXPECT_EQ(limits.MovesToGo, 12);
  ASSERT_TRUE(ParseSearchLimits({}, limits, error));
  EXPECT_TRUE(limits.Infinite);
  EXPECT_EQ(limits.Depth, kMaxSearchDepth);
  const std::vector<std::string_view> more = {"searchmoves", "e2e4", "d2d4",  "mate", "3",
                                              "depth",       "9",    "nodes", "500"};
  ASSERT_TRUE(ParseSearchLimits(more, limits, error)) << error;
  EXPECT_THAT(limits.SearchMoves, ElementsAre("e2e4", "d2d4"));
  EXPECT_EQ(limits.Depth, 5);  // a mate in three needs five plies
  EXPECT_EQ(limits.Nodes, 500u);
}

TEST(SearchLimits, AllocatesAShareOfTheClock) {
  using std::chrono::milliseconds;
  SearchLimits clock;
  clock.WhiteTime = 60'050;
  clock.WhiteIncrement = 1000;
  const auto white = AllocateTime(clock, true);
  ASSERT_TRUE(white);
  EXPECT_EQ(white->Hard, milliseconds(60'000 / 30 + 750));
  EXPECT_EQ(white->Soft, milliseconds((60'000 / 30 + 750) / 2));
  EXPECT_FALSE(AllocateTime(clock, false)) << "no clock for Black";

  clock.MovesToGo = 1;  // the last move before the control: never the whole clock
  EXPECT_EQ(AllocateTime(clock, true)->Hard, milliseconds(60'000 * 3 / 4));
  clock.WhiteTime = 0;  // flag fallen: still a minimal search
  EXPECT_EQ(AllocateTime(clock, true)->Hard, milliseconds(1));
  clock.Infinite = true;
  EXPECT_FALSE(AllocateTime(clock, true));

  SearchLimits fixed;
  fixed.MoveTime = 250;
  fixed.WhiteTime = 10;
  EXPECT_EQ(AllocateTime(fixed, true)->Hard, milliseconds(250));
  EXPECT_EQ(AllocateTime(fixed, false)->Soft, milliseconds(250));
}

}  // namespace
