/*
 * Turns a SavedGame into PGN text and back, and moves such text to and from disk. WriteSavedGame
 * puts the window's state into tags on a copy of the game; ReadSavedGame checks each of those
 * tags, takes them off again and hands over a result only when everything has passed. The file
 * functions know nothing of the format: they carry text and report failures by a false return or
 * an empty name.
 */
#include "app/saved_game.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/levels.h"

namespace {

// The window's tags. Other programs keep unknown tags, so the state travels with the game.
constexpr std::string_view kComputerTag = "BrenvikComputer";  // "White", "Black" or "none"
constexpr std::string_view kLevelTag = "BrenvikLevel";        // a level's name
constexpr std::string_view kShownTag = "BrenvikShown";        // half-moves to the shown position
constexpr std::string_view kTopTag = "BrenvikTop";            // the side at the top
constexpr std::string_view kEndingTag = "BrenvikEnding";      // a declared ending, if any

constexpr std::string_view kEngineTag = "BrenvikEngine";      // the engine program's path
constexpr std::string_view kEngineEloTag = "BrenvikEngineElo";  // its Elo, or "full"
// A game on the clock: both times left as they stood, "White Black" in milliseconds.
constexpr std::string_view kClocksTag = "BrenvikClocks";

// Both directions strip the tags listed here, so a new window tag must be added to this test as
// well, or an old value would stay among the game's own tags.
bool IsWindowTag(std::string_view name) {
  return name == kComputerTag || name == kLevelTag || name == kShownTag || name == kTopTag ||
         name == kEndingTag || name == kEngineTag || name == kEngineEloTag || name == kClocksTag;
}

struct NamedEnding {
  GameOutcome Ending;
  std::string_view Name;
};
// These names are the stored form and are compared letter for letter on reading: changing one
// makes files that already carry it unreadable. Ongoing has no entry, which is how a game without
// a declared ending gets no tag.
constexpr std::array<NamedEnding, 5> kEndingNames = {{
    {GameOutcome::WhiteResigns, "White resigns"},
    {GameOutcome::BlackResigns, "Black resigns"},
    {GameOutcome::WhiteLosesOnTime, "White loses on time"},
    {GameOutcome::BlackLosesOnTime, "Black loses on time"},
    {GameOutcome::DrawnOnTime, "Drawn on time"},
}};

}  // namespace

std::string WriteSavedGame(const SavedGame& saved) {
  PgnGame game = saved.Game;
  // The ending, engine and clock tags are set below only when they apply, so leftovers from an
  // earlier save must go first or they would be read back as current.
  std::erase_if(game.Tags, [](const PgnTag& tag) { return IsWindowTag(tag.Name); });
  const char* computer = saved.ComputerPlaysWhite   ? "White"
                         : saved.ComputerPlaysBlack ? "Black"
                                                    : "none";
  game.SetTag(kComputerTag, computer);
  // Keeps the index inside the table: -1 is written as the first level, and a number past the end
  // as the last.
  const int level = std::clamp(saved.Level, 0, static_cast<int>(engine::kLevels.size()) - 1);
  game.SetTag(kLevelTag, std::string(engine::kLevels[level].Name));
  // A position past the end is written as the end, since the reader refuses a count above the
  // number of moves.
  game.SetTag(kShownTag, std::to_string(std::min(saved.Shown, game.Moves.size())));
  game.SetTag(kTopTag, saved.WhiteOnTop ? "White" : "Black");
  for (const NamedEnding& named : kEndingNames)
    if (named.Ending == saved.Declared) game.SetTag(kEndingTag, std::string(named.Name));
  if (!saved.EnginePath.empty()) {
    game.SetTag(kEngineTag, saved.EnginePath);
    game.SetTag(kEngineEloTag, saved.EngineElo ? std::to_string(*saved.EngineElo) : "full");
  }
  if (saved.ClockNow) {
    game.SetTag(kClocksTag, std::to_string(saved.ClockNow->WhiteMs) + " " +
                                std::to_string(saved.ClockNow->BlackMs));
  }
  return WritePgn(game);
}

// Only the first game in the text is used. A missing tag falls back to a default, while a tag with
// an unknown value fails the whole read.
bool ReadSavedGame(std::string_view text, SavedGame& out, std::string& error) {
  std::vector<PgnGame> games = ReadPgn(text);
  if (games.empty()) {
    error = "no game in it";
    return false;
  }
  PgnGame& game = games.front();
  if (!game.Error.empty()) {
    error = game.Error;
    return false;
  }
  // Filled apart from `out`, so that a failure at a later tag leaves the caller's game untouched.
  SavedGame read;
  const std::string computer = game.Tag(kComputerTag);
  if (computer == "White") {
    read.ComputerPlaysWhite = true;
  } else if (computer == "Black") {
    read.ComputerPlaysBlack = true;
  } else if (!computer.empty() && computer != "none") {
    error = std::string(kComputerTag) + " \"" + computer + "\" is not White, Black or none";
    return false;
  }
  const std::string levelName = game.Tag(kLevelTag);
  if (!levelName.empty()) {
    const std::optional<int> level = engine::LevelIndex(levelName);
    if (!level) {
      error = std::string(kLevelTag) + " \"" + levelName + "\" is not a level";
      return false;
    }
    read.Level = *level;
  }
  const std::string shown = game.Tag(kShownTag);
  read.Shown = game.Moves.size();
  if (!shown.empty()) {
    std::size_t value = 0;
    const auto [end, fault] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // from_chars stops at the first character that is no digit, so \"12x\" gives 12 with `end` at
    // the x and is refused by the second test. In a game of 40 half-moves 40 is accepted, as the
    // final position, and 41 is not.
    if (fault != std::errc() || end != shown.data() + shown.size() || value > game.Moves.size()) {
      error = std::string(kShownTag) + " \"" + shown + "\" is not a half-move of the game";
      return false;
    }
    read.Shown = value;
  }
  const std::string top = game.Tag(kTopTag);
  if (!top.empty() && top != "White" && top != "Black") {
    error = std::string(kTopTag) + " \"" + top + "\" is not White or Black";
    return false;
  }
  read.WhiteOnTop = top == "White";
  const std::string ending = game.Tag(kEndingTag);
  if (!ending.empty()) {
    const auto named = std::find_if(kEndingNames.begin(), kEndingNames.end(),
                                    [&](const NamedEnding& n) { return n.Name == ending; });
    if (named == kEndingNames.end()) {
      error = std::string(kEndingTag) + " \"" + ending + "\" is not an ending";
      return false;
    }
    read.Declared = named->Ending;
  }
  read.EnginePath = game.Tag(kEngineTag);
  const std::string elo = game.Tag(kEngineEloTag);
  // Both a missing tag and \"full\" leave EngineElo empty, which means full strength; zero and
  // negative numbers are refused.
  if (!elo.empty() && elo != "full") {
    int value = 0;
    const auto [end, fault] = std::from_chars(elo.data(), elo.data() + elo.size(), value);
    if (fault != std::errc() || end != elo.data() + elo.size() || value <= 0) {
      error = std::string(kEngineEloTag) + " \"" + elo + "\" is not an Elo or full";
      return false;
    }
    read.EngineElo = value;
  }
  const std::string clocks = game.Tag(kClocksTag);
  if (!clocks.empty()) {
    ClockTimes times;
    const char* const end = clocks.data() + clocks.size();
    const auto white = std::from_chars(clocks.data(), end, times.WhiteMs);
    // For \"60000 58500\" the first number ends at the space and the second is read from just
    // after it. For \"60000\" alone white.ptr is already the end, so it is not dereferenced and
    // the second result is made a failure by hand.
    const auto black = white.ptr < end && *white.ptr == ' '
                           ? std::from_chars(white.ptr + 1, end, times.BlackMs)
                           : std::from_chars_result{white.ptr, std::errc::invalid_argument};
    if (white.ec != std::errc() || black.ec != std::errc() || black.ptr != end ||
        times.WhiteMs < 0 || times.BlackMs < 0 || times.WhiteMs > kMaxClockMs ||
        times.BlackMs > kMaxClockMs) {
      error = std::string(kClocksTag) + " \"" + clocks + "\" is not two times left";
      return false;
    }
    read.ClockNow = times;
  }
  // Done after the last Tag() lookup, since the values are gone from here on; the record keeps
  // only the tags that are not the window's.
  std::erase_if(game.Tags, [](const PgnTag& tag) { return IsWindowTag(tag.Name); });
  read.Game = std::move(game);
  out = std::move(read);
  return true;
}

// Qt builds this location from the application's organisation and name, so the path changes if it
// is asked for before they are set.
QString AutosavePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath("autosave.pgn");
}

bool SaveTextFile(const QString& path, const std::string& text, QString& error) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    error = "cannot create the folder " + folder;
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  const qint64 size = static_cast<qint64>(text.size());
  // A short write counts as a failure. Until commit() the text is in a temporary file, so every
  // failure here leaves the old file at `path`. The reason is read before cancelWriting, which
  // sets an error of its own.
  if (file.write(text.data(), size) != size || !file.commit()) {
    error = file.errorString();
    file.cancelWriting();
    return false;
  }
  return true;
}

bool LoadTextFile(const QString& path, std::string& text, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return false;
  }
  const QByteArray bytes = file.readAll();
  // readAll has no failure result: it returns whatever it got, so only error() tells a broken read
  // from a short or empty file. `text` is not changed on failure.
  if (file.error() != QFileDevice::NoError) {
    error = file.errorString();
    return false;
  }
  text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

QString SetAside(const QString& path) {
  const QString aside =
      path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
  // QFile::rename does not overwrite, so a second call for the same path within one second,
  // finding the name taken, fails and returns an empty string.
  return QFile::rename(path, aside) ? aside : QString();
}
