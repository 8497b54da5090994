/*
 * Copies the player's choices between QSettings and a struct that starts out holding the defaults,
 * so a level, number or clock that fails its check leaves its default standing. The Remember
 * functions write the keys and text forms that the loader reads, so both sides must change
 * together. Each QSettings object is short-lived, and its destructor writes out what was set.
 */
#include "app/remembered.h"

#include <QSettings>

namespace {
constexpr const char* kLevelKey = "level";
constexpr const char* kSoundKey = "sound";
constexpr const char* kBoardLinesKey = "boardLines";
constexpr const char* kInWindowKey = "inWindow";
constexpr const char* kEngineMoveTimeKey = "engineMoveTime";
constexpr const char* kOpponentKey = "opponent";
constexpr const char* kOpponentEloKey = "opponentElo";  // a number, or "full"
constexpr const char* kTimeControlKey = "timeControl";  // "5+3", or "none"
}  // namespace

TRememberedChoices LoadRememberedChoices() {
  const QSettings settings;
  TRememberedChoices choices;
  // Held in a local because the string_view below only borrows these bytes.
  const QByteArray level = settings.value(kLevelKey).toString().toLatin1();
  if (const auto named = LevelNamed(std::string_view(level.constData(), level.size())))
    choices.Level = *named;
  choices.SoundOn = settings.value(kSoundKey, choices.SoundOn).toBool();
  choices.BoardLines = settings.value(kBoardLinesKey, choices.BoardLines).toBool();
  choices.InWindow = settings.value(kInWindowKey, choices.InWindow).toBool();
  bool number = false;
  const int moveTime = settings.value(kEngineMoveTimeKey).toInt(&number);
  // An out-of-range time is dropped, not clamped: 20 leaves 1000, not 50.
  if (number && moveTime >= kMinEngineMoveTime && moveTime <= kMaxEngineMoveTime)
    choices.EngineMoveTime = moveTime;
  choices.OpponentPath = settings.value(kOpponentKey).toString().toStdString();
  // toInt sets the flag afresh; "full" fails to convert, which leaves the Elo empty.
  const int elo = settings.value(kOpponentEloKey).toInt(&number);
  if (number && elo > 0) choices.OpponentElo = elo;
  std::string error;
  std::optional<TimeControl> clock;
  const std::string clockText = settings.value(kTimeControlKey).toString().toStdString();
  if (ParsePlayerTimeControl(clockText, clock, error)) choices.Clock = clock;
  return choices;
}

void RememberLevel(TLevel level) {
  const std::string_view name = LevelName(level);
  QSettings().setValue(kLevelKey, QString::fromLatin1(name.data(), qsizetype(name.size())));
}

void RememberSound(bool on) {
  QSettings().setValue(kSoundKey, on);
}

void RememberBoardLines(bool on) {
  QSettings().setValue(kBoardLinesKey, on);
}

void RememberWindowMode(bool inWindow) {
  QSettings().setValue(kInWindowKey, inWindow);
}

void RememberOpponent(const std::string& path, std::optional<int> elo) {
  QSettings settings;
  settings.setValue(kOpponentKey, QString::fromStdString(path));
  // Storing "full" instead of skipping the key overwrites an Elo kept for an earlier opponent.
  settings.setValue(kOpponentEloKey, elo ? QVariant(*elo) : QVariant(QStringLiteral("full")));
}

void RememberTimeControl(const std::optional<TimeControl>& control) {
  QSettings().setValue(kTimeControlKey, QString::fromStdString(PlayerTimeControlText(control)));
}
