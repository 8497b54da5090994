// The new-game panel: its elements, the pending level (also chosen from the LEVEL entries during
// a game), and the start of a game as White, as Black or for two players (White at the bottom).
#include "app/game_window.h"

#include <QApplication>

#include <algorithm>

#include "app/remembered.h"
#include "app/widgets.h"
#include "app/window_colours.h"
#include "art/window_layout.h"

namespace {
constexpr int kLevelTickLeft = 208;
// The panel's picture holds the two groups and CANCEL; the strip under it, the opponent of the
// next game and its Elo, and the time control of the next game (game_window_clock.cpp).
constexpr int kPictureHeight = kNewGamePicture.height();
constexpr QRect kOpponentCaption(16, 210, 80, 20);
constexpr QRect kOpponentChoice(100, 210, 150, 20);
constexpr QRect kEloCaption(16, 236, 80, 20);
constexpr QRect kEloDown(100, 236, 22, 20);
constexpr QRect kEloShown(126, 236, 120, 20);
constexpr QRect kEloUp(250, 236, 22, 20);
constexpr int kFavouredElo = 1500;  // an engine newly chosen starts at the Elo nearest to this

QString EloWords(std::optional<int> elo) {
  return elo ? QString::number(*elo) : QStringLiteral("FULL STRENGTH");
}
}  // namespace

void GameWindow::CreateNewGamePanel() {
  NewGamePanel = new QWidget(CentralPanel);
  NewGamePanel->setGeometry(kNewGamePanel);
  // The panel's own face shows under the picture: the strip of the opponent rows.
  NewGamePanel->setObjectName("newGamePanel");
  NewGamePanel->setAttribute(Qt::WA_StyledBackground);
  NewGamePanel->setStyleSheet(
      QStringLiteral("#newGamePanel { background: %1; border: 1px solid %2; }")
          .arg(kPanelNavy.name(), kHeadingGold.name()));
  NewGameBackground =
      NewPicture(NewGamePanel, {0, 0, 361, kPictureHeight}, ":/window/new-game-panel.png");
  LevelTick = NewPicture(NewGamePanel, {kLevelTickLeft, LevelInfo(pendingLevel_).TickTop, 20, 18},
                         ":/window/level-tick.png");
  PlayWhiteArea = new TActiveArea(NewGamePanel, {16, 47, 165, 33});
  PlayBlackArea = new TActiveArea(NewGamePanel, {17, 90, 165, 33});
  TwoPlayersArea = new TActiveArea(NewGamePanel, {18, 135, 164, 30});
  CancelArea = new TActiveArea(NewGamePanel, {147, 179, 73, 18});
  NewStripText(NewGamePanel, kOpponentCaption, "OPPONENT", kHeadingGold);
  OpponentText = NewStripText(NewGamePanel, kOpponentChoice, "BRENVIK", kEntryText);
  EloCaption = NewStripText(NewGamePanel, kEloCaption, "ELO", kHeadingGold);
  EloDownText = NewStripText(NewGamePanel, kEloDown, "-", kEntryText, Qt::AlignCenter);
  EloText = NewStripText(NewGamePanel, kEloShown, "", kEntryText, Qt::AlignCenter);
  EloUpText = NewStripText(NewGamePanel, kEloUp, "+", kEntryText, Qt::AlignCenter);
  OpponentArea = new TActiveArea(NewGamePanel, kOpponentChoice.adjusted(-4, -2, 4, 2));
  EloDownArea = new TActiveArea(NewGamePanel, kEloDown);
  EloUpArea = new TActiveArea(NewGamePanel, kEloUp);
  CreateEngineEntries();
  for (std::size_t i = 0; i < LevelAreas.size(); ++i)
    LevelAreas[i] = new TActiveArea(NewGamePanel, kLevels[i].Area);
}

void GameWindow::NewGameClick() {
  PlaySound("bip.wav");
  // The shield goes on before the wait for the engine, which keeps dispatching clicks and keys.
  QWidget* focused = QApplication::focusWidget();
  const bool focusOnElement = focused && focused != this;
  ShieldUnderPanel(true);
  Board->StopThinking();
  NewGamePanel->show();
  // A player on the keyboard goes on in the panel.
  if (focusOnElement) PlayWhiteArea->setFocus(Qt::TabFocusReason);
  ShowGameState();
}

void GameWindow::ShowLevelTick(TLevel level) {
  MoveInLayout(LevelTick, {kLevelTickLeft, LevelInfo(level).TickTop});
}

void GameWindow::LevelClick(TLevel level) {
  PlaySound("bip.wav");
  pendingLevel_ = level;
  // A level is the built-in engine's: an engine program chosen before gives way.
  pendingEngine_.reset();
  rememberedEngine_.reset();
  RememberOpponent("", std::nullopt);
  ShowLevelTick(level);
  RememberLevel(level);
  ShowEntryStates();
}

void GameWindow::LevelEntryClick(TLevel level) {
  // The program playing would be ended for good: a slip of the mouse must not do that.
  if (opponent_ && !ConfirmHandingOver(level)) return;
  LevelClick(level);
  // In a two-player game the level waits for the next game against the computer.
  if (!Board->ComputerPlaysWhite() && !Board->ComputerPlaysBlack()) return;
  // A search under way starts again at the new depth; a stopped engine stays stopped.
  const bool restart = !ComputerHeld();
  if (restart) Board->StopThinking();
  if (opponent_) BuiltInEngineTakesOver();
  Board->SetSearchDepth(LevelDepth(level));
  if (restart) Board->StartThinking();
  ShowLevelMarker();
  GameLevelChanged();
}

void GameWindow::StartGameAgainstComputer(bool computerPlaysWhite) {
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  TwoPlayersPicture->hide();
  Board->NewGame();
  StartClockGame();
  NewGamePanel->hide();
  UpdateMoveList();
  UseOpponentOfNextGame(pendingEngine_);
  Board->SetSearchDepth(LevelDepth(pendingLevel_));
  Board->SetComputerPlaysWhite(computerPlaysWhite);
  Board->SetComputerPlaysBlack(!computerPlaysWhite);
  SetOrientation(/*whiteOnTop=*/computerPlaysWhite);
  ShowLevelMarker();
  ShowGameState();
  BeginCasualGame();
}

void GameWindow::ShowLevelMarker() {
  // The LEVEL group's levels are the built-in engine's: while a program plays, the marker
  // stands by the program's row.
  if (opponent_) return ShowEngineLevelRow();
  MoveInLayout(LevelMarker, LevelInfo(pendingLevel_).MarkerAt);
  LevelMarker->show();
}

void GameWindow::TwoPlayersClick() {
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  TwoPlayersPicture->show();
  LevelMarker->hide();
  Board->NewGame();
  StartClockGame();
  NewGamePanel->hide();
  UpdateMoveList();
  UseOpponentOfNextGame(std::nullopt);
  Board->SetComputerPlaysWhite(false);
  Board->SetComputerPlaysBlack(false);
  SetOrientation(/*whiteOnTop=*/false);
  ShowGameState();
  BeginCasualGame();
}

void GameWindow::CancelClick() {
  PlaySound("abre.wav");
  ShieldUnderPanel(false);
  NewGamePanel->hide();
  Board->StartThinking();
  ShowGameState();
}

void GameWindow::OpponentStep(int direction) {
  PlaySound("bip.wav");
  rememberedEngine_.reset();
  // The cycle: the built-in engine (at the ticked level), then each found engine in turn.
  const std::size_t places = foundEngines_.size() + 1;
  std::size_t at = 0;
  if (pendingEngine_) {
    const auto same =
        std::find_if(foundEngines_.begin(), foundEngines_.end(),
                     [&](const FoundEngine& e) { return e.Path == pendingEngine_->Path; });
    // An engine of the command line is not in the cycle: its neighbours are the first found
    // and the built-in engine.
    at = same != foundEngines_.end() ? std::size_t(same - foundEngines_.begin()) + 1
         : direction > 0             ? 0
                                     : 1;
  }
  const std::size_t next = (at + places + (direction > 0 ? 1 : places - 1)) % places;
  if (next == 0) {
    pendingEngine_.reset();
    RememberOpponent("", std::nullopt);
    ShowEntryStates();
  } else {
    ChooseEngine(foundEngines_[next - 1]);
  }
}

void GameWindow::ChooseEngine(const FoundEngine& engine) {
  const std::vector<int> choices = EloChoices(engine);
  std::optional<int> elo;
  if (!choices.empty())
    elo = *std::min_element(choices.begin(), choices.end(), [](int a, int b) {
      return std::abs(a - kFavouredElo) < std::abs(b - kFavouredElo);
    });
  rememberedEngine_.reset();
  pendingEngine_ = EngineChoice{engine.Path, engine.Name, {elo}};
  RememberOpponent(engine.Path, elo);
  ShowEntryStates();
}

void GameWindow::EloStepClick(int direction) {
  if (!pendingEngine_) return;
  const auto engine =
      std::find_if(foundEngines_.begin(), foundEngines_.end(),
                   [&](const FoundEngine& e) { return e.Path == pendingEngine_->Path; });
  if (engine == foundEngines_.end()) return;
  const std::vector<int> choices = EloChoices(*engine);
  if (choices.empty()) return;
  PlaySound("bip.wav");
  std::optional<int>& elo = pendingEngine_->Strength.Elo;
  // Full strength lies above the highest Elo.
  const auto above = elo ? std::lower_bound(choices.begin(), choices.end(), *elo) : choices.end();
  if (direction < 0) {
    if (above != choices.begin()) elo = *(above - 1);
  } else if (elo) {
    const auto next = (above != choices.end() && *above == *elo) ? above + 1 : above;
    if (next == choices.end())
      elo.reset();
    else
      elo = *next;
  }
  RememberOpponent(pendingEngine_->Path, elo);
  ShowEntryStates();
}

void GameWindow::ShowOpponentChoice() {
  const FoundEngine* engine = nullptr;
  if (pendingEngine_) {
    for (const FoundEngine& found : foundEngines_)
      if (found.Path == pendingEngine_->Path) engine = &found;
  }
  const QString name =
      pendingEngine_
          ? QString::fromStdString(engine ? engine->Name : pendingEngine_->Label).toUpper()
          : QStringLiteral("BRENVIK");
  OpponentText->setText(name);
  OpponentArea->SetName("OPPONENT " + name);
  // The level tick is the built-in engine's: no level is ticked while an engine is chosen.
  LevelTick->setVisible(!pendingEngine_);
  const bool eloShown = pendingEngine_.has_value();
  const bool eloSteps = engine && !EloChoices(*engine).empty();
  const QString elo = EloWords(pendingEngine_ ? pendingEngine_->Strength.Elo : std::nullopt);
  EloText->setText(elo);
  // The built-in engine's strength is its level: the ELO row is empty then.
  EloCaption->setVisible(eloShown);
  EloText->setVisible(eloShown);
  for (QWidget* step : {static_cast<QWidget*>(EloDownText), static_cast<QWidget*>(EloUpText),
                        static_cast<QWidget*>(EloDownArea), static_cast<QWidget*>(EloUpArea)})
    step->setVisible(eloSteps);
  EloDownArea->SetName("LOWER ELO, NOW " + elo);
  EloUpArea->SetName("HIGHER ELO, NOW " + elo);
  // An engine the player added can be taken off again while it is the one chosen.
  const bool removable = pendingEngine_ && std::ranges::find(addedEngines_, pendingEngine_->Path) !=
                                               addedEngines_.end();
  RemoveEngineText->setVisible(removable);
  RemoveEngineArea->setVisible(removable);
  RemoveEngineArea->SetName("REMOVE " + name);
  AddEngineText->setText(adder_ ? "ADDING..." : "ADD ENGINE");
  AddEngineArea->SetName(adder_ ? "ADD ENGINE, CHECKING THE PROGRAM" : "ADD ENGINE");
}
