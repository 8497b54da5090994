// The game kept between runs: its text round trip with the window's state, a plain PGN read as a
// game of two players, damaged text refused without a change, and the file steps (atomic save,
// a damaged file set aside).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/saved_game.h"
#include "game/fen.h"

namespace {

// What a saved game holds, as text: the game's start, moves, tags and the window's state.
std::string Held(const SavedGame& saved) {
  std::string held = ToFen(saved.Game.Start) + "|";
  for (const BoardMove& move : saved.Game.Moves) held += MoveToUci(move) + " ";
  for (const PgnTag& tag : saved.Game.Tags) held += tag.Name + "=" + tag.Value + " ";
  return held + "|" + std::to_string(saved.Shown) + (saved.ComputerPlaysWhite ? " W" : "") +
         (saved.ComputerPlaysBlack ? " B" : "") + " L" + std::to_string(saved.Level) +
         (saved.WhiteOnTop ? " top" : "") + " E" + std::to_string(static_cast<int>(saved.Declared));
}

PgnGame Game(std::string_view pgn) {
  std::vector<PgnGame> games = ReadPgn(pgn);
  EXPECT_EQ(games.size(), 1u);
  EXPECT_EQ(games.front().Error, "");
  return games.front();
}

TEST(SavedGame, RoundTripsTheGameAndTheWindowsState) {
  SavedGame computerBlack;
  computerBlack.Game = Game("[Event \"Casual game\"]\n[White \"Player\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 *");
  computerBlack.Shown = 3;
  computerBlack.ComputerPlaysBlack = true;
  computerBlack.Level = 4;
  computerBlack.EnginePath = "/usr/games/stockfish";
  computerBlack.EngineElo = 1500;
  SavedGame setUp;
  setUp.Game = Game("[FEN \"4k3/P7/8/8/8/8/8/4K3 b - - 3 41\"]\n\n41... Kd7 42. a8=N Kc6 1/2-1/2");
  setUp.Shown = 3;
  setUp.ComputerPlaysWhite = true;
  setUp.Level = 0;
  setUp.WhiteOnTop = true;
  // A resignation that the position does not show, in a game of two players.
  SavedGame resigned;
  resigned.Game = Game("[Result \"0-1\"]\n\n1. d4 d5 0-1");
  resigned.Shown = 2;
  resigned.Declared = GameOutcome::WhiteResigns;
  // A game on the clock, lost on time by White at the end: both times as they stood.
  SavedGame onTime;
  onTime.Game = Game("[TimeControl \"60+1\"]\n\n1. e4 {[%clk 0:01:01]} e5 {[%clk 0:00:42]} 0-1");
  onTime.Shown = 2;
  onTime.Declared = GameOutcome::WhiteLosesOnTime;
  onTime.ClockNow = ClockTimes{0, 42'000};
  for (const SavedGame& saved : {computerBlack, setUp, resigned, onTime}) {
    const std::string text = WriteSavedGame(saved);
    SavedGame read;
    std::string error;
    ASSERT_TRUE(ReadSavedGame(text, read, error)) << error << "\n" << text;
    // The writer fills in the Seven Tag Roster; the rest comes back as it was.
    const std::string held = Held(read);
    EXPECT_THAT(held, testing::StartsWith(Held(saved).substr(0, Held(saved).find('|') + 1)));
    EXPECT_THAT(held, testing::EndsWith(Held(saved).substr(Held(saved).rfind('|'))));
    for (const PgnTag& tag : saved.Game.Tags)
      EXPECT_EQ(read.Game.Tag(tag.Name), tag.Value) << tag.Name;
    EXPECT_EQ(WriteSavedGame(read), text);
    EXPECT_EQ(read.EnginePath, saved.EnginePath);
    EXPECT_EQ(read.EngineElo, saved.EngineElo);
    EXPECT_EQ(read.ClockNow, saved.ClockNow);
    EXPECT_EQ(read.Game.Clocks, saved.Game.Clocks);
  }
  EXPECT_THAT(WriteSavedGame(onTime), testing::HasSubstr("[BrenvikClocks \"0 42000\"]"));
  EXPECT_THAT(WriteSavedGame(setUp), testing::HasSubstr("[BrenvikComputer \"White\"]"));
  EXPECT_THAT(WriteSavedGame(setUp), testing::HasSubstr("[BrenvikLevel \"NOVICE\"]"));
  EXPECT_THAT(WriteSavedGame(setUp), testing::Not(testing::HasSubstr("BrenvikEnding")));
  EXPECT_THAT(WriteSavedGame(resigned), testing::HasSubstr("[BrenvikEnding \"White resigns\"]"));
}

TEST(SavedGame, APlainGameIsTwoPlayersAtItsEnd) {
  SavedGame read;
  std::string error;
  ASSERT_TRUE(ReadSavedGame("1. d4 d5 2. c4", read, error)) << error;
  EXPECT_FALSE(read.ComputerPlaysWhite || read.ComputerPlaysBlack);
  EXPECT_EQ(read.Shown, 3u);
  EXPECT_EQ(read.Level, 2);
  EXPECT_FALSE(read.WhiteOnTop);
}

TEST(SavedGame, DamagedTextIsRefusedAndChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no game"},
      {"1. e4 e4", "line 1"},
      {"[BrenvikLevel \"EASY\"]\n\n1. e4", "\"EASY\" is not a level"},
      {"[BrenvikShown \"3\"]\n\n1. e4", "\"3\" is not a half-move"},
      {"[BrenvikShown \"-1\"]\n\n1. e4", "is not a half-move"},
      {"[BrenvikComputer \"Both\"]\n\n1. e4", "\"Both\" is not"},
      {"[BrenvikTop \"Left\"]\n\n1. e4", "\"Left\" is not"},
      {"[BrenvikEnding \"White wins\"]\n\n1. e4", "\"White wins\" is not an ending"},
      {"[BrenvikEngine \"/x\"]\n[BrenvikEngineElo \"strong\"]\n\n1. e4", "\"strong\" is not"},
      {"[BrenvikClocks \"-5 1000\"]\n\n1. e4", "\"-5 1000\" is not two times left"},
      {"[BrenvikClocks \"1000\"]\n\n1. e4", "is not two times left"},
      {"[BrenvikClocks \"1000 360000001\"]\n\n1. e4", "is not two times left"},
      {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*", "king"},
  };
  SavedGame kept;
  kept.Level = 3;
  for (const auto& [text, why] : cases) {
    SavedGame out = kept;
    std::string error;
    EXPECT_FALSE(ReadSavedGame(text, out, error)) << text;
    EXPECT_THAT(error, testing::HasSubstr(why)) << text;
    EXPECT_EQ(Held(out), Held(kept)) << text;
  }
}

TEST(SavedGame, FilesAreReplacedWholeAndDamagedOnesSetAside) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("data/brenvik/autosave.pgn");
  QString error;
  ASSERT_TRUE(SaveTextFile(path, "first", error)) << error.toStdString();
  ASSERT_TRUE(SaveTextFile(path, "second", error)) << error.toStdString();
  std::string text;
  ASSERT_TRUE(LoadTextFile(path, text, error));
  EXPECT_EQ(text, "second");
  EXPECT_EQ(QDir(dir.filePath("data/brenvik")).entryList(QDir::Files).size(), 1)
      << "no temporary file is left beside it";

  const QString aside = SetAside(path);
  ASSERT_FALSE(aside.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_TRUE(LoadTextFile(aside, text, error));
  EXPECT_EQ(text, "second");
  EXPECT_FALSE(LoadTextFile(path, text, error));
  EXPECT_FALSE(error.isEmpty());

  // A folder that cannot be made (a file stands where it would be) gives a reason, no file.
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  error.clear();
  EXPECT_FALSE(SaveTextFile(dir.filePath("file/autosave.pgn"), "x", error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
