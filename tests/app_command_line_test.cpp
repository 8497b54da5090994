// The game's command line: what it accepts, what it refuses and the message it gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

using Action = GameCommandLine::Action;

// One row of the table below: the arguments and what parsing them must give. An Error row is held
// only to its kind and message, so its scale and window values are never compared.
struct Case {
  // Becomes the end of the test's name, so googletest needs it unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  std::vector<std::string_view> args;
  Action what;
  // Empty where no scale is pinned, which differs from a pinned 1.0: the row "nothing" expects
  // empty, "scale_lowest_written_long" expects 1.0.
  std::optional<double> scale;
  bool window;
  // Must be set in every Error row, since the test passes it straight to find; the other rows
  // leave it nullptr and it is not read.
  const char* errorPart;  // a piece of the error message, when it is an error
};

// Where options repeat or compete, the last one counts: "--scale 2 --scale=1.5" pins 1.5, and
// "--help --version" answers with the version. Asking for help does not drop the options beside
// it, so "--window --help" still expects the window flag set.
const Case kCases[] = {
    {"nothing", {}, Action::Play, {}, false, nullptr},
    {"window", {"--window"}, Action::Play, {}, true, nullptr},
    {"scale_whole", {"--scale", "2"}, Action::Play, 2.0, false, nullptr},
    {"scale_quarter", {"--scale", "1.25"}, Action::Play, 1.25, false, nullptr},
    {"scale_lowest_written_long", {"--scale", "1.00"}, Action::Play, 1.0, false, nullptr},
    {"scale_highest", {"--scale=4"}, Action::Play, 4.0, false, nullptr},
    {"scale_and_window_any_order",
     {"--scale", "3.5", "--window"},
     Action::Play,
     3.5,
     true,
     nullptr},
    {"scale_repeated_last_wins",
     {"--scale", "2", "--scale=1.5"},
     Action::Play,
     1.5,
     false,
     nullptr},
    {"help", {"--help"}, Action::Help, {}, false, nullptr},
    {"help_short", {"-h"}, Action::Help, {}, false, nullptr},
    {"help_with_others", {"--window", "--help"}, Action::Help, {}, true, nullptr},
    {"version", {"--version"}, Action::Version, {}, false, nullptr},
    {"help_then_version_last_answers",
     {"--help", "--version"},
     Action::Version,
     {},
     false,
     nullptr},
    {"version_then_help_last_answers", {"--version", "-h"}, Action::Help, {}, false, nullptr},
    {"version_with_value", {"--version=2"}, Action::Error, {}, false, "--version takes no value"},
    // Factors off the steps or out of range, and what is no plain number.
    {"scale_off_step", {"--scale", "1.3"}, Action::Error, {}, false, "--scale 1.3:"},
    {"scale_below", {"--scale", "0.75"}, Action::Error, {}, false, "from 1 to 4"},
    {"scale_above", {"--scale", "4.25"}, Action::Error, {}, false, "from 1 to 4"},
    {"scale_zero", {"--scale=0"}, Action::Error, {}, false, "from 1 to 4"},
    {"scale_negative", {"--scale", "-2"}, Action::Error, {}, false, "--scale -2:"},
    {"scale_word", {"--scale", "big"}, Action::Error, {}, false, "--scale big:"},
    {"scale_empty", {"--scale="}, Action::Error, {}, false, "steps of 0.25"},
    {"scale_trailing_text", {"--scale", "2x"}, Action::Error, {}, false, "--scale 2x:"},
    {"scale_exponent", {"--scale", "2e0"}, Action::Error, {}, false, "--scale 2e0:"},
    {"scale_hex", {"--scale", "0x2"}, Action::Error, {}, false, "--scale 0x2:"},
    {"scale_plus_sign", {"--scale", "+2"}, Action::Error, {}, false, "--scale +2:"},
    {"scale_infinite", {"--scale", "inf"}, Action::Error, {}, false, "--scale inf:"},
    {"scale_leading_point", {"--scale", ".5"}, Action::Error, {}, false, "--scale .5:"},
    {"scale_missing", {"--scale"}, Action::Error, {}, false, "--scale needs"},
    {"window_with_value", {"--window=yes"}, Action::Error, {}, false, "--window takes no value"},
    {"unknown_option", {"--fullscreen"}, Action::Error, {}, false, "unknown option --fullscreen"},
    {"qt_option_refused",
     {"-platform", "offscreen"},
     Action::Error,
     {},
     false,
     "unknown option -platform"},
    {"bare_word", {"game.pgn"}, Action::Error, {}, false, "unexpected argument game.pgn"},
    {"error_after_good_options",
     {"--window", "--scale", "2", "--bogus"},
     Action::Error,
     {},
     false,
     "unknown option --bogus"},
};

class GameCommandLineCase : public testing::TestWithParam<Case> {};

// Runs once for each row of kCases, so a row that fails does not keep the others from running.
TEST_P(GameCommandLineCase, Reads) {
  const Case& c = GetParam();
  const GameCommandLine line = ParseGameCommandLine(c.args);
  ASSERT_EQ(line.What, c.what) << line.Error;
  // A refused line is checked for the telling piece of its message only, which leaves the rest of
  // the wording free to change.
  if (c.what == Action::Error) {
    EXPECT_NE(line.Error.find(c.errorPart), std::string::npos) << line.Error;
    EXPECT_EQ(line.Error.find('\n'), std::string::npos) << "one line: " << line.Error;
    return;
  }
  // Compares two optionals, so an empty one equals only another empty one. Comparing the doubles
  // exactly is sound because multiples of a quarter have exact binary values.
  EXPECT_EQ(line.PinnedScale, c.scale);
  EXPECT_EQ(line.InWindow, c.window);
  EXPECT_TRUE(line.Error.empty());
}

// The name function puts the row's name in place of a bare index, giving for instance
// GameCommandLine/GameCommandLineCase.Reads/scale_hex, which can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(GameCommandLine, GameCommandLineCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameCommandLine, EveryStepFromOneToFourIsAccepted) {
  // Counts in quarters, 4 to 16 for 1 to 4, so that the loop stays in whole numbers and both ends
  // are included.
  for (int quarters = 4; quarters <= 16; ++quarters) {
    // Whole part, then the remainder in hundredths: 5 gives "1.25", 10 gives "2.50" and 16 gives
    // "4.0".
    const std::string text = std::to_string(quarters / 4) + "." + std::to_string(quarters % 4 * 25);
    const GameCommandLine line = ParseGameCommandLine({"--scale", text});
    ASSERT_EQ(line.What, Action::Play) << text << ": " << line.Error;
    EXPECT_EQ(line.PinnedScale, quarters / 4.0) << text;
  }
}

// The options that start a game at once: their values, their defaults and the combinations
// refused.
TEST(GameCommandLine, GameOptions) {
  using Side = GameCommandLine::Side;
  // What one line must give; a member left empty must come back empty too. Rows with an errorPart
  // leave the others empty, as they are not compared.
  struct Game {
    std::vector<std::string_view> args;
    std::optional<Side> play;
    std::optional<std::string> level, opponent;
    std::optional<int> elo;
    const char* errorPart = nullptr;
  };
  // Level names are given in any case and come back in capitals. "full" leaves the rating empty,
  // even after an earlier number: "--elo 1500" followed by "--elo full" expects none. The refused
  // "15OO" ends in two letters O, not zeros.
  const Game games[] = {
      {{"--play", "black"}, Side::Black, {}, {}, {}},
      {{"--play=two"}, Side::Two, {}, {}, {}},
      {{"--level", "master"}, {}, "MASTER", {}, {}},
      {{"--play", "white", "--level=Novice"}, Side::White, "NOVICE", {}, {}},
      {{"--opponent", "stockfish", "--elo", "1500"}, {}, {}, "stockfish", 1500},
      {{"--opponent=./engines/x", "--elo=full"}, {}, {}, "./engines/x", {}},
      {{"--elo", "1500", "--opponent", "sf", "--elo", "full"}, {}, {}, "sf", {}},
      {{"--play", "red"}, {}, {}, {}, {}, "--play red: the side must be white, black or two"},
      {{"--level", "grandmaster"}, {}, {}, {}, {}, "NOVICE, MIDDLE, NORMAL, DIFFICULT or MASTER"},
      {{"--opponent", "sf", "--elo", "15OO"}, {}, {}, {}, {}, "--elo 15OO:"},
      {{"--opponent", "sf", "--elo", "99"}, {}, {}, {}, {}, "from 100 to 4000"},
      {{"--opponent", "sf", "--elo", "-1500"}, {}, {}, {}, {}, "--elo -1500:"},
      {{"--opponent"}, {}, {}, {}, {}, "--opponent needs a value"},
      {{"--opponent="}, {}, {}, {}, {}, "--opponent needs an engine"},
      {{"--elo", "1500"}, {}, {}, {}, {}, "needs --opponent"},
      {{"--level", "master", "--opponent", "sf"}, {}, {}, {}, {}, "give one"},
      {{"--play", "two", "--level", "master"}, {}, {}, {}, {}, "--play two"},
      {{"--play", "two", "--opponent", "sf"}, {}, {}, {}, {}, "--play two"},
  };
  // A failed ASSERT ends the whole test here, so the rows after it are not tried; a failed EXPECT
  // lets the loop go on.
  for (const Game& g : games) {
    const GameCommandLine line = ParseGameCommandLine(g.args);
    SCOPED_TRACE(g.args.front());
    if (g.errorPart) {
      ASSERT_EQ(line.What, Action::Error);
      EXPECT_NE(line.Error.find(g.errorPart), std::string::npos) << line.Error;
      continue;
    }
    ASSERT_EQ(line.What, Action::Play) << line.Error;
    // Any one of these options is enough to start a game, even "--level master" with no side
    // named.
    EXPECT_TRUE(line.StartsGame());
    EXPECT_EQ(line.Play, g.play);
    EXPECT_EQ(line.Level, g.level);
    EXPECT_EQ(line.Opponent, g.opponent);
    // An empty rating is expected both for "full" and where no --elo was given, so this comparison
    // cannot tell the two apart.
    EXPECT_EQ(line.Elo, g.elo);
  }
  // The window option alone is accepted but does not start a game.
  EXPECT_FALSE(ParseGameCommandLine({"--window"}).StartsGame());
}

TEST(GameCommandLine, ClockOption) {
  struct Clock {
    std::vector<std::string_view> args;
    // Base time and increment in milliseconds: "3+2" is 3 * 60'000 = 180'000 and 2 * 1000 = 2000.
    // Empty is the expected value for "none".
    std::optional<TimeControl> clock;
    const char* errorPart = nullptr;
  };
  // A repeated --clock takes the last value, so "1+0" then "90+30" gives 5'400'000 and 30'000.
  const Clock clocks[] = {
      {{"--clock", "3+2"}, TimeControl{180'000, 2000}},
      {{"--clock=none", "--play", "two"}, std::nullopt},
      {{"--clock", "1+0", "--clock", "90+30"}, TimeControl{5'400'000, 30'000}},
      {{"--clock", "0+5"}, {}, "--clock 0+5: the base time must be 1 to 180 minutes"},
      {{"--clock", "5+61"}, {}, "--clock 5+61: the increment must be 0 to 60 seconds"},
      {{"--clock", "5"}, {}, "--clock 5: '5' is not a time control"},
      {{"--clock"}, {}, "--clock needs a value"},
  };
  for (const Clock& c : clocks) {
    const GameCommandLine line = ParseGameCommandLine(c.args);
    // Traces the last argument, since the first is "--clock" in nearly every row and would not
    // tell them apart.
    SCOPED_TRACE(c.args.back());
    if (c.errorPart) {
      ASSERT_EQ(line.What, Action::Error);
      EXPECT_NE(line.Error.find(c.errorPart), std::string::npos) << line.Error;
      EXPECT_EQ(line.Error.find('\n'), std::string::npos);
      continue;
    }
    ASSERT_EQ(line.What, Action::Play) << line.Error;
    EXPECT_TRUE(line.StartsGame()) << "with or without --play";
    // For "none" the Clock member is empty, so this flag is what shows that the option was given.
    EXPECT_TRUE(line.ClockGiven);
    EXPECT_EQ(line.Clock, c.clock);
  }
}

// Looks for each piece anywhere in the text, so the order and layout of the usage can change
// freely, but renaming an option or its placeholder, such as the F of "--scale F", fails here.
TEST(GameCommandLine, UsageNamesEveryOption) {
  const std::string usage = GameUsageText();
  for (const char* option :
       {"--window", "--scale F", "--help", "--version", "--play SIDE", "white", "black", "two",
        "--level NAME", "DIFFICULT", "--opponent ENGINE", "--elo N|full", "--clock M+S|none"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // The text brings its own final line break, so whatever prints it need not add one.
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
