// ADD ENGINE and REMOVE on the new-game panel's opponent rows: an engine program the player
// chooses by its file, probed like the ones found by name, and kept in the settings.
#include <algorithm>

#include <QDir>
#include <QFileDialog>

#include "app/dialog_engine_stop.h"
#include "app/engine_adding.h"
#include "app/game_window.h"
#include "app/remembered.h"
#include "app/widgets.h"
#include "app/window_colours.h"

namespace {
constexpr QRect kAddEngine(258, 210, 84, 20);
constexpr QRect kRemoveEngine(282, 236, 60, 20);

QLabel* NewEntryText(QWidget* panel, const QRect& rect, const QString& text) {
  return NewStripText(panel, rect, text, kEntryText, Qt::AlignRight | Qt::AlignVCenter);
}

// Where the player looks first for a program: the folder Debian installs games' engines in.
QString EngineFolder() {
  const QString games = QStringLiteral("/usr/games");
  return QDir(games).exists() ? games : QDir::homePath();
}
}  // namespace

void GameWindow::CreateEngineEntries() {
  addedEngines_ = AddedEnginePaths();
  AddEngineText = NewEntryText(NewGamePanel, kAddEngine, "ADD ENGINE");
  RemoveEngineText = NewEntryText(NewGamePanel, kRemoveEngine, "REMOVE");
  AddEngineArea = new TActiveArea(NewGamePanel, kAddEngine.adjusted(-4, -2, 4, 2), "ADD ENGINE");
  RemoveEngineArea = new TActiveArea(NewGamePanel, kRemoveEngine.adjusted(-4, 0, 4, 0));
  connect(AddEngineArea, &TActiveArea::clicked, this, &GameWindow::AddEngineClick);
  connect(RemoveEngineArea, &TActiveArea::clicked, this, &GameWindow::RemoveEngineClick);
}

void GameWindow::AddEngineClick() {
  // One program at a time: a second press waits for the first's answer.
  if (adder_) return;
  PlaySound("bip.wav");
  const bool keys = AddEngineArea->hasFocus();
  QString path;
  {
    const DialogEngineStop engineStop(*this);
    path = QFileDialog::getOpenFileName(this, "Add engine", EngineFolder(),
                                        QStringLiteral("All files (*)"));
  }
  if (path.isEmpty()) return;
  AddEngineFile(QDir::cleanPath(path).toStdString());
  // A player on the keyboard goes on at ADD ENGINE, to hear what came of it.
  if (keys) AddEngineArea->setFocus(Qt::OtherFocusReason);
}

void GameWindow::AddEngineFile(const std::string& path) {
  if (adder_) return;
  adder_ = new EngineFinder({path}, engineLimits_.Handshake, this);
  // The player asks now: an answer kept from an earlier probe may be out of date.
  adder_->ProbeAgain();
  adder_->OnFound = [this](const FoundEngine& engine) {
    KeepAddedEngine(engine.Path);
    addedEngines_ = AddedEnginePaths();
    ListEngine(engine);
    ChooseEngine(engine);
    // On the keyboard, the entry that names the engine chosen takes the keys.
    if (AddEngineArea->hasFocus()) OpponentArea->setFocus(Qt::OtherFocusReason);
  };
  adder_->OnFailed = [this](const std::string& failed, const std::string& why) {
    EngineNotListed(failed, why, /*chosenNow=*/true);
    addedEngines_ = AddedEnginePaths();
  };
  adder_->OnDone = [this] {
    adder_->deleteLater();
    adder_ = nullptr;
    ShowOpponentChoice();
  };
  adder_->Start();
  ShowOpponentChoice();
}

void GameWindow::RemoveEngineClick() {
  if (!pendingEngine_ ||
      std::ranges::find(addedEngines_, pendingEngine_->Path) == addedEngines_.end())
    return;
  PlaySound("bip.wav");
  const std::string path = pendingEngine_->Path;
  ForgetAddedEngine(path);
  addedEngines_ = AddedEnginePaths();
  std::erase_if(foundEngines_, [&](const FoundEngine& e) { return e.Path == path; });
  pendingEngine_.reset();
  RememberOpponent("", std::nullopt);
  // The entry goes with the engine: the keys go on with the one that names the opponent.
  if (RemoveEngineArea->hasFocus()) OpponentArea->setFocus(Qt::OtherFocusReason);
  ShowEntryStates();
}

void GameWindow::ListEngine(const FoundEngine& engine) {
  const auto same = std::ranges::find(foundEngines_, engine.Path, &FoundEngine::Path);
  if (same != foundEngines_.end())
    *same = engine;
  else
    foundEngines_.push_back(engine);
}
