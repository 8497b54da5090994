// brenvik-match: the Elo formula, the opening book, games written as PGN and read back through
// the game core, UCI engines as players (failing ones included), and the program's command line.
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/chess_game.h"
#include "match/elo.h"
#include "match/match_runner.h"
#include "match/opening_book.h"
#include "match/san.h"

namespace {

using testing::HasSubstr;

// The unnamed stream is destroyed at the end of its statement, so the text is written and the file
// closed before the path is handed on. A second call with the same name replaces the file.
std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

PlayerSetup Level(const char* name, int depth) {
  PlayerSetup setup;
  setup.Name = name;
  setup.Depth = depth;
  return setup;
}

// The name "uci" is fixed because the expected error messages quote it. The timeout is a parameter
// so that the test with a stalled engine need not wait the full ten seconds.
PlayerSetup Uci(std::vector<std::string> command, int timeoutMs = 10000) {
  PlayerSetup setup;
  setup.Name = "uci";
  setup.Command = std::move(command);
  setup.Go = "depth 9";
  setup.TimeoutMs = timeoutMs;
  return setup;
}

// An empty Result marks a game that is still being read, which is how ParsePgn knows whether a tag
// belongs to it or starts the next one. Comment keeps its braces.
struct Pgn {
  std::vector<std::string> Tags;  // "Name value" in order
  std::vector<std::string> Moves;
  std::string Comment, Result;
};

// Splits PGN text into games: tag pairs, SAN tokens (move numbers dropped), the comment, the
// result.
std::vector<Pgn> ParsePgn(const std::string& text) {
  std::vector<Pgn> games;
  std::istringstream in(text);
  const std::regex tag(R"re(^\[(\w+) "(.*)"\]$)re");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, tag)) {
      // A tag opens a new game only if there is none yet or the last one already has its result.
      // Further tags of the same header go to the same game.
      if (games.empty() || !games.back().Result.empty()) games.emplace_back();
      games.back().Tags.push_back(m[1].str() + " " + m[2].str());
      continue;
    }
    if (line.empty() || games.empty()) continue;
    std::istringstream words(line);
    for (std::string w; words >> w;) {
      Pgn& g = games.back();
      // Comments are tested first, so that words inside them are never taken for moves or results.
      // Once a comment has begun, each word is added to it until one ends with '}', even across
      // lines, with one blank between words.
      if (w.starts_with('{') || (!g.Comment.empty() && !g.Comment.ends_with('}'))) {
        g.Comment += (g.Comment.empty() ? "" : " ") + w;
      } else if (w == "1-0" || w == "0-1" || w == "1/2-1/2") {
        g.Result = w;
      } else if (!std::isdigit(static_cast<unsigned char>(w[0]))) {
        // What begins with a digit and is no result is a move number. SAN moves begin with a
        // letter, castling included.
        g.Moves.push_back(w);
      }
    }
  }
  return games;
}

TEST(EloFormula, GivesTheLogisticDifferenceAndTheTrinomialInterval) {
  struct Case {
    Tally tally;
    double score, elo, low, high;
  };
  // A tally is wins, draws, losses. For 60, 20, 20 the score is (60 + 10) / 100 = 0.7, and 400 *
  // log10(0.7 / 0.3) = 147.19. The variance is 0.6 + 0.2 / 4 - 0.49 = 0.16, so the margin is 1.96
  // * 0.4 / 10 = 0.0784. The scores 0.6216 and 0.7784 then give 86.22 and 218.25.
  const Case cases[] = {
      {{10, 0, 10},
       0.5,
       0,
       -EloOfScore(0.5 + 1.96 * 0.5 / std::sqrt(20.0)),
       EloOfScore(0.5 + 1.96 * 0.5 / std::sqrt(20.0))},
      {{0, 20, 0}, 0.5, 0, 0, 0},  // all draws: no spread at all
      {{60, 20, 20}, 0.7, 147.19, 86.22, 218.25},
      {{75, 0, 25},
       0.75,
       190.85,
       EloOfScore(0.75 - 1.96 * std::sqrt(0.1875 / 100)),
       EloOfScore(0.75 + 1.96 * std::sqrt(0.1875 / 100))},
  };
  for (const Case& c : cases) {
    const EloEstimate e = EstimateElo(c.tally);
    EXPECT_DOUBLE_EQ(e.Score, c.score);
    EXPECT_NEAR(e.Elo, c.elo, 0.01);
    EXPECT_NEAR(e.Low, c.low, 0.01);
    EXPECT_NEAR(e.High, c.high, 0.01);
  }
  // A clean sweep has no finite difference; its interval reaches past a score of 1.
  const EloEstimate sweep = EstimateElo({3, 1, 0});
  // Three wins and a draw score 0.875, and 400 * log10(7) = 338.04. The margin is about 0.212, so
  // the upper score would be 1.087, for which the formula has no finite value, and High becomes
  // infinite.
  EXPECT_NEAR(sweep.Elo, 338.04, 0.01);
  EXPECT_NEAR(sweep.Low, 117.42, 0.01);
  EXPECT_EQ(sweep.High, INFINITY);
  EXPECT_EQ(EstimateElo({5, 0, 0}).Elo, INFINITY);
  EXPECT_EQ(EstimateElo({0, 0, 5}).Elo, -INFINITY);
}

TEST(OpeningBook, ReadsTheCommittedBookAndRefusesBadLines) {
  const std::vector<Opening> book = ReadOpenings(BRENVIK_OPENINGS);
  ASSERT_FALSE(book.empty());
  // Four half-moves are two moves for each side.
  for (const Opening& o : book) EXPECT_GE(o.Moves.size(), 4u) << "line " << o.Line;

  const std::string good = WriteFile("good.txt", "# comment\n\ne2e4 e7e5\n  d2d4\t d7d5 \n");
  const std::vector<Opening> read = ReadOpenings(good);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].Line, 4);
  EXPECT_EQ(read[1].Moves, (std::vector{*UciToMove("d2d4"), *UciToMove("d7d5")}));

  // Each move is checked in the position its line has reached: e1e3 fails because a king cannot go
  // two squares up. Nf6 fails because the book takes coordinate moves, not SAN. A file with no
  // opening at all is an error too, without a line number.
  const std::pair<const char*, const char*> bad[] = {
      {"e2e4 e7e5\ne2e4 e2e5\n", "line 2: 'e2e5' is not a legal move"},
      {"e2e4 Nf6\n", "line 1: 'Nf6' is not a legal move"},
      {"e2e4 e7e5 e1e3\n", "line 1: 'e1e3' is not a legal move"},
      {"# only a comment\n", "holds no opening"},
  };
  for (const auto& [text, why] : bad) {
    // Caught by hand rather than with EXPECT_THROW, because the message has to be compared as
    // well.
    try {
      ReadOpenings(WriteFile("bad.txt", text));
      ADD_FAILURE() << "accepted " << text;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr(why));
    }
  }
  EXPECT_THROW(ReadOpenings(testing::TempDir() + "no-such-book.txt"), std::runtime_error);
}

// The stream is kept as a pointer, so it must outlive RunMatch. Two games run at once by default,
// and tests that depend on the order of games set Concurrency to 1 afterwards.
MatchConfig Config(PlayerSetup first, PlayerSetup second, int games, std::ostream* pgn) {
  MatchConfig config;
  config.First = std::move(first);
  config.Second = std::move(second);
  config.Openings = ReadOpenings(BRENVIK_OPENINGS);
  config.Games = games;
  config.Concurrency = 2;
  config.Pgn = pgn;
  return config;
}

TEST(Match, WritesPgnThatTheGameCoreReplays) {
  std::ostringstream pgn;
  const MatchResult result = RunMatch(Config(Level("NOVICE", 1), Level("MIDDLE", 2), 6, &pgn));
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(result.First.Games(), 6);
  const std::vector<Pgn> games = ParsePgn(pgn.str());
  ASSERT_EQ(games.size(), 6u);
  std::set<std::string> rounds;
  for (const Pgn& g : games) {
    // The seven standard tags, whose order is checked next, and Termination as the eighth.
    ASSERT_EQ(g.Tags.size(), 8u);
    const char* seven[] = {"Event ", "Site ", "Date ", "Round ", "White ", "Black ", "Result "};
    for (int i = 0; i < 7; ++i) EXPECT_THAT(g.Tags[i], testing::StartsWith(seven[i]));
    EXPECT_EQ(g.Tags[6], "Result " + g.Result);
    // Collects the rounds to show that no two games share one. The order of the games is not
    // checked here.
    rounds.insert(g.Tags[3]);

    ChessGame game;
    for (const std::string& san : g.Moves) {
      // SAN can only be read against the position before the move, so each move has to be played
      // before the next one is read.
      const std::optional<BoardMove> move = SanToMove(game.Snapshot(), san);
      ASSERT_TRUE(move) << san;
      // PerformMove gets only the two squares, so the piece must be chosen beforehand. For a move
      // that does not promote, Promotion is 0 and 'Q' merely fills the place.
      game.SetPromotionPiece(move->Promotion != 0 ? move->Promotion : 'Q');
      ASSERT_TRUE(game.PerformMove(move->From, move->To)) << san;
    }
    // The replayed game ends as the PGN says: the game's own answer, or the ply limit.
    const GameOutcome outcome = game.Outcome();
    EXPECT_EQ(g.Comment, std::string("{") + EndingText(outcome) + "}");
    EXPECT_EQ(g.Result, ResultText(outcome));
    // A replayed game that is still ongoing was cut off by the match, so its PGN must say
    // adjudication.
    EXPECT_EQ(g.Tags[7],
              outcome == GameOutcome::Ongoing ? "Termination adjudication" : "Termination normal");
    if (outcome == GameOutcome::WhiteMates || outcome == GameOutcome::BlackMates) {
      EXPECT_TRUE(g.Moves.back().ends_with('#'));
    }
  }
  EXPECT_EQ(rounds.size(), 6u);
}

TEST(Match, PlaysAUciEngineAsTheBuiltInPlaysItself) {
  // brenvik-uci at Level NOVICE over pipes must choose exactly the moves of the built-in NOVICE.
  std::ostringstream direct, piped;
  PlayerSetup uci = Uci({BRENVIK_UCI_BINARY});
  uci.Options = {{"Level", "NOVICE"}};
  MatchConfig a = Config(Level("NOVICE", 1), Level("NOVICE", 1), 4, &direct);
  MatchConfig b = Config(Level("NOVICE", 1), uci, 4, &piped);
  // One game at a time puts the games in the same order in both outputs, so that game i of one can
  // be compared with game i of the other.
  a.Concurrency = b.Concurrency = 1;
  EXPECT_EQ(RunMatch(a).Error, "");
  EXPECT_EQ(RunMatch(b).Error, "");
  const std::vector<Pgn> x = ParsePgn(direct.str()), y = ParsePgn(piped.str());
  // Asserted rather than expected, since the loop below indexes four games in each list.
  ASSERT_EQ(x.size(), 4u);
  ASSERT_EQ(y.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(x[i].Moves, y[i].Moves) << "game " << i + 1;
}

TEST(Match, EndsWithAOneLineErrorAndKeepsTheGamesPlayed) {
  struct Case {
    std::vector<std::string> command;
    const char* error;
    int kept;  // games finished before the failure
  };
  const Case cases[] = {
      {{"/no/such/engine"}, "cannot start engine '/no/such/engine': No such file or directory", 0},
      {{BRENVIK_FAKE_ENGINE, "stall"}, "engine 'uci' gave no 'bestmove' within 1500 ms", 0},
      {{BRENVIK_FAKE_ENGINE, "nonsense"}, "engine 'uci' answered 'bestmove z9z9'", 0},
      {{BRENVIK_FAKE_ENGINE, "die", "1"}, "exited (status 3)", 0},
      // Its 40th search falls in a later game: the games before it are kept.
      {{BRENVIK_FAKE_ENGINE, "die", "40"}, "exited (status 3)", 2},
  };
  for (const Case& c : cases) {
    std::ostringstream pgn;
    // The timeout is what a stalled engine costs; answers come in far less, even in a slow build.
    MatchConfig config = Config(Level("MIDDLE", 2), Uci(c.command, 1500), 6, &pgn);
    // With a second game running alongside, the number finished before the failure would depend on
    // timing.
    config.Concurrency = 1;
    const MatchResult result = RunMatch(config);
    EXPECT_THAT(result.Error, HasSubstr(c.error));
    EXPECT_EQ(result.Error.find('\n'), std::string::npos);
    EXPECT_EQ(result.First.Games(), c.kept) << c.error;
    // The game in which the engine failed is not written: the PGN holds as many games as the
    // result counts.
    EXPECT_EQ(ParsePgn(pgn.str()).size(), static_cast<std::size_t>(result.First.Games()));
  }
}

// Runs brenvik-match with the arguments; its exit status and its standard error.
std::pair<int, std::string> RunMatchProgram(const std::string& args) {
  // Every call uses this one file. The shell's 2> empties it first, so the text read back belongs
  // to the latest run. Standard output is thrown away.
  const std::string errors = testing::TempDir() + "match-errors.txt";
  const std::string command =
      std::string(BRENVIK_MATCH_BINARY) + " " + args + " >/dev/null 2>" + errors;
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // std::system returns a wait status, not the exit code, so it has to be unpacked. The -1 stands
  // for a shell that did not exit normally and also passes a check for a nonzero status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(MatchProgram, ReportsBadInputInOneLineAndWritesItsSummary) {
  const std::string book = WriteFile("program-book.txt", "e2e4 e7e5\nd2d4 d2d5\n");
  // The blank at the end lets the cases append further arguments directly.
  const std::string engines = "--engine level=NOVICE --engine level=MIDDLE ";
  const std::pair<std::string, std::string> bad[] = {
      {engines + "--openings " + book, "line 2: 'd2d5' is not a legal move"},
      {engines + "--games zero", "--games 'zero' is not a positive whole number"},
      {"--engine level=NOVICE", "two --engine groups are needed"},
      {"--engine level=EXPERT --engine level=NOVICE", "no level 'EXPERT'"},
      {"--engine cmd=x level=NOVICE --engine level=NOVICE", "either level=NAME or cmd=PROGRAM"},
      {engines + "--fast", "unknown argument '--fast'"},
  };
  for (const auto& [args, why] : bad) {
    const auto [status, errors] = RunMatchProgram(args);
    EXPECT_NE(status, 0) << args;
    EXPECT_THAT(errors, HasSubstr(why)) << args;
    // Exactly one line break means the message is one complete line, with no usage text after it.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
  const std::string summary = testing::TempDir() + "summary.txt";
  const auto [status, errors] = RunMatchProgram(engines + "--games 2 --summary " + summary);
  EXPECT_EQ(status, 0) << errors;
  std::ifstream in(summary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_THAT(text, HasSubstr("Games: 2\n"));
  EXPECT_THAT(text, HasSubstr("Elo 95 % low: "));
}

}  // namespace
