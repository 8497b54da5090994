// Time controls and clock times as text: what the player and PGN files give, what is refused,
// and the clock comments a PGN game carries through a write and a read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/pgn.h"
#include "game/time_control.h"

namespace {

TEST(TimeControlTextTest, PlayerFormWithinItsBounds) {
  struct Case {
    const char* text;
    std::optional<TimeControl> expected;
  };
  // Minutes and increment seconds both become milliseconds: "5+3" is 5 * 60'000 = 300'000 and 3 *
  // 1000 = 3000. "180+60" has the largest value accepted for each part.
  const Case read[] = {
      {"5+3", TimeControl{300'000, 3000}},
      {"1+0", TimeControl{60'000, 0}},
      {"180+60", TimeControl{10'800'000, 60'000}},
      {"none", std::nullopt},
      {"NONE", std::nullopt},
  };
  for (const Case& c : read) {
    // No row expects this value, so "none" has to clear it actively, and a parser that forgot to
    // write its output would be noticed.
    std::optional<TimeControl> out = TimeControl{1, 1};
    std::string error;
    EXPECT_TRUE(ParsePlayerTimeControl(c.text, out, error)) << c.text << ": " << error;
    EXPECT_EQ(out, c.expected) << c.text;
    // A set control comes back as the text it was read from, while "NONE" comes back in small
    // letters.
    EXPECT_EQ(PlayerTimeControlText(out), c.expected ? c.text : "none");
  }
  // 181 and 61 are the first values past the upper bounds. Signs, blanks, fractions and trailing
  // text are refused rather than skipped, and the eleven-digit number would not fit a 32-bit int.
  for (const char* bad : {"0+0", "181+0", "5+61", "5", "5+", "+3", "-5+3", "5+-3", "5 +3", "5+3s",
                          "", "99999999999+0", "1.5+0"}) {
    std::optional<TimeControl> out = TimeControl{1, 1};
    std::string error;
    EXPECT_FALSE(ParsePlayerTimeControl(bad, out, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(out, (TimeControl{1, 1})) << bad << ": output untouched";
  }
  // Every preset must be one the player could also have typed.
  for (const TimeControl& preset : kClockPresets) EXPECT_TRUE(IsPlayerTimeControl(preset));
  // The PGN form below does accept 45 seconds, so the two forms have different ranges.
  EXPECT_FALSE(IsPlayerTimeControl({45'000, 0})) << "not whole minutes";
}

TEST(TimeControlTextTest, PgnTagForm) {
  std::optional<TimeControl> out;
  // The tag counts the base time in seconds, not minutes: 300 becomes 300'000 ms.
  ASSERT_TRUE(ParsePgnTimeControl("300+3", out));
  EXPECT_EQ(out, (TimeControl{300'000, 3000}));
  EXPECT_EQ(PgnTimeControlText(out), "300+3");
  // Without a plus sign the increment is 0.
  ASSERT_TRUE(ParsePgnTimeControl("45", out));
  EXPECT_EQ(out, (TimeControl{45'000, 0}));
  ASSERT_TRUE(ParsePgnTimeControl("-", out));
  EXPECT_EQ(out, std::nullopt);
  EXPECT_EQ(PgnTimeControlText(std::nullopt), "-");
  // Replaces the nullopt left by "-", so that a refused text that still cleared the output would
  // show.
  out = TimeControl{1, 1};
  // 360001 seconds is one more than 100 hours and is refused for base and increment alike.
  // Controls with several stages and the unknown mark "?" are refused too.
  for (const char* bad : {"", "?", "0+5", "40/9000:300", "300+", "-300+3", "360001+0", "300+3+1",
                          "abc", "300+360001"})
    EXPECT_FALSE(ParsePgnTimeControl(bad, out)) << bad;
  EXPECT_EQ(out, (TimeControl{1, 1}));
}

TEST(TimeControlTextTest, ClockReadings) {
  struct Case {
    const char* text;
    std::optional<int> ms;
  };
  // Hours may have several digits, but minutes need two and stay below 60. Digits beyond the
  // milliseconds are cut, so .123456 gives 123. The upper bound itself is accepted and one second
  // more is not.
  const Case cases[] = {
      {"0:04:58", 298'000},        {"1:30:00", 5'400'000},
      {"0:00:09.5", 9500},         {"0:00:00.123456", 123},
      {"100:00:00", kMaxClockMs},  {"100:00:01", std::nullopt},
      {"0:4:58", std::nullopt},    {"0:60:00", std::nullopt},
      {"-0:00:05", std::nullopt},  {"0:04", std::nullopt},
      {"", std::nullopt},          {"0:00:05.", std::nullopt},
      {"0:00:05.x", std::nullopt}, {"999999999:00:00", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseClockReading(c.text), c.ms) << c.text;
  EXPECT_EQ(ClockReadingText(298'999), "0:04:58") << "whole seconds, rounded down";
  EXPECT_EQ(ClockReadingText(5'400'000), "1:30:00");
  // A clock that has run below zero is written as zero, since the reader refuses a minus sign.
  EXPECT_EQ(ClockReadingText(-5), "0:00:00");
  // The command is found in the middle of other words, the blanks around its argument are dropped,
  // and a different command such as emt does not count as a clock.
  EXPECT_EQ(ClockCommandArgument("good move [%clk 0:01:02] really"), "0:01:02");
  EXPECT_EQ(ClockCommandArgument("[%clk   0:01:02  ]"), "0:01:02");
  EXPECT_EQ(ClockCommandArgument("[%emt 0:00:03]"), std::nullopt);
}

TEST(PgnClockTest, CommentsFollowTheirMovesAndReadBack) {
  const std::string text = WritePgn(ReadPgn("1. e4 {[%clk 0:05:00]} e5 {[%clk 0:05:01]} 2. Nf3 "
                                            "Nc6 {[%clk 0:04:59.9]} *")
                                        .at(0));
  EXPECT_NE(text.find("1. e4 {[%clk 0:05:00]} e5 {[%clk 0:05:01]} 2. Nf3 Nc6 {[%clk 0:04:59]}"),
            std::string::npos)
      << text;
  const PgnGame back = ReadPgn(text).at(0);
  // Clocks runs parallel to the moves. Nf3 has no reading, so it keeps an empty slot and Nc6 stays
  // at index 3. Its 4:59.9 was written as 4:59, hence 299'000.
  EXPECT_EQ(back.Clocks,
            (std::vector<std::optional<int>>{300'000, 301'000, std::nullopt, 299'000}));
  EXPECT_TRUE(back.Warnings.empty());
}

TEST(PgnClockTest, LongGamesNeverSplitAComment) {
  std::string moves;
  // The knights go out and back, so the same four moves stay legal in every round. Twenty rounds
  // give 80 moves, enough to fill many lines.
  for (int i = 0; i < 20; ++i) moves += "Nf3 Nf6 Ng1 Ng8 ";
  PgnGame game = ReadPgn(moves + "*").at(0);
  ASSERT_TRUE(game.Error.empty()) << game.Error;
  // Gives each move a different reading, from 0 up to 79 * 7919 = 625'601 ms, most of them not
  // whole seconds.
  for (std::size_t i = 0; i < game.Moves.size(); ++i)
    game.Clocks.push_back(static_cast<int>(i * 7919 % 11'000'000));
  const std::string text = WritePgn(game);
  // The first empty line ends the tags, so the walk starts at the first character of the moves. It
  // relies on a line break after the last line too, because without one find returns npos and at
  // would wrap to 0.
  std::size_t at = text.find("\n\n") + 2;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    EXPECT_LE(line.size(), 79u);
    // Equal counts on each line mean that a comment closes on the line where it opened.
    EXPECT_EQ(std::count(line.begin(), line.end(), '{'), std::count(line.begin(), line.end(), '}'))
        << line;
    at = end + 1;
  }
  PgnGame back = ReadPgn(text).at(0);
  // The writer drops parts of a second, so the expected values are cut the same way: 7919 becomes
  // 7000.
  for (auto& ms : game.Clocks) *ms = *ms / 1000 * 1000;
  EXPECT_EQ(back.Clocks, game.Clocks);
}

TEST(PgnClockTest, UnreadableClocksAreLeftOutWithAWarning) {
  const PgnGame game = ReadPgn(
                           "[TimeControl \"300+3\"]\n\n"
                           "1. e4 {[%clk 0:05:00]} e5 {[%clk soon]}\n"
                           "2. Nf3 {[%clk -0:00:01]} Nc6 {[%clk 999:00:00]} 3. Bb5 {[%clk "
                           "0:04:50]} *")
                           .at(0);
  EXPECT_TRUE(game.Error.empty()) << game.Error;
  EXPECT_EQ(game.Moves.size(), 5u);
  // An unreadable clock costs only its own slot. The moves stay, and the last reading, 4:50, still
  // lands on the fifth move as 290'000.
  EXPECT_EQ(game.Clocks, (std::vector<std::optional<int>>{300'000, std::nullopt, std::nullopt,
                                                          std::nullopt, 290'000}));
  ASSERT_EQ(game.Warnings.size(), 3u);
  EXPECT_EQ(game.Warnings[0], "line 3: the clock time 'soon' is not read");
  EXPECT_TRUE(game.Warnings[1].starts_with("line 4: ")) << game.Warnings[1];
  // A clock comment before any move, or in a variation, is no move's.
  const PgnGame other = ReadPgn("{[%clk 0:01:00]} 1. e4 (1. d4 {[%clk 0:02:00]}) *").at(0);
  // With no clock on a main-line move the list stays empty, rather than holding one nullopt per
  // move.
  EXPECT_TRUE(other.Clocks.empty());
}

}  // namespace
