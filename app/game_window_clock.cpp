// The chess clock of the window: the panel's TIME row, the two clocks beside the board, when
// they run, the flag, and the clock times of games opened, kept and restored.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QMetaObject>
#include <QSpinBox>

#include "app/dialog_engine_stop.h"
#include "app/game_status.h"
#include "app/game_window.h"
#include "app/move_list_rows.h"
#include "app/remembered.h"
#include "app/widgets.h"
#include "app/window_colours.h"
#include "art/window_layout.h"
#include "game/time_forfeit.h"

namespace {
// The panel's TIME row, in the strip's last free row.
constexpr QRect kTimeCaption(16, 262, 80, 20);
constexpr QRect kShorterTime(100, 262, 22, 20);
constexpr QRect kTimeShown(126, 262, 120, 20);
constexpr QRect kLongerTime(250, 262, 22, 20);
constexpr QRect kCustomTime(280, 262, 64, 20);
// Below this the clocks show tenths; above it whole seconds.
constexpr double kTenthsBelowMs = 10'000;

QString ControlWords(const std::optional<TimeControl>& control) {
  return control ? QString::fromStdString(PlayerTimeControlText(control))
                 : QStringLiteral("NO CLOCK");
}

std::size_t PliesFromStart(const GameRecord& record, int move, bool white) {
  return static_cast<std::size_t>(HalfMoveIndex(move, white) -
                                  HalfMoveIndex(record.RecordStartMove, record.RecordStartWhite));
}

// Calls back when the watched element is shown or hidden (the panel, the key help).
class ShownWatch final : public QObject {
 public:
  ShownWatch(QWidget* watched, std::function<void()> changed)
      : QObject(watched), changed_(std::move(changed)) {
    setObjectName(GameWindow::kClockWatchName);  // the window's destructor ends it first
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) changed_();
    return false;
  }

 private:
  std::function<void()> changed_;
};
}  // namespace

void GameWindow::CreateClocks() {
  clock_ = std::make_unique<ChessClock>([this] { return timeSource_->Now(); });
  TopClock = new TClockDisplay(CentralPanel, kTopClock, /*white=*/false);
  BottomClock = new TClockDisplay(CentralPanel, kBottomClock, /*white=*/true);
  TopClock->hide();
  BottomClock->hide();
  Board->OnMoveStart = [this](ChessGame*, Square, Square) { ClockMoveStarts(); };
  new ShownWatch(NewGamePanel, [this] { ShowClocks(); });
  new ShownWatch(HelpOverlay, [this] { ShowClocks(); });
  CreateTimeControlRow();
  SetPendingTimeControl(LoadRememberedChoices().Clock, /*remember=*/false);
}

void GameWindow::CreateTimeControlRow() {
  const auto left = Qt::AlignLeft | Qt::AlignVCenter;
  NewStripText(NewGamePanel, kTimeCaption, "TIME", kHeadingGold, left);
  NewStripText(NewGamePanel, kShorterTime, "-", kEntryText, Qt::AlignCenter);
  TimeControlText = NewStripText(NewGamePanel, kTimeShown, "", kEntryText, Qt::AlignCenter);
  NewStripText(NewGamePanel, kLongerTime, "+", kEntryText, Qt::AlignCenter);
  NewStripText(NewGamePanel, kCustomTime, "CUSTOM", kEntryText, Qt::AlignCenter);
  ShorterTimeArea = new TActiveArea(NewGamePanel, kShorterTime);
  LongerTimeArea = new TActiveArea(NewGamePanel, kLongerTime);
  CustomTimeArea = new TActiveArea(NewGamePanel, kCustomTime);
  connect(ShorterTimeArea, &TActiveArea::clicked, this, [this] { TimeControlStepClick(-1); });
  connect(LongerTimeArea, &TActiveArea::clicked, this, [this] { TimeControlStepClick(1); });
  connect(CustomTimeArea, &TActiveArea::clicked, this, &GameWindow::CustomTimeClick);
  ShowTimeControlChoice();
}

void GameWindow::ShowTimeControlChoice() {
  const QString words = ControlWords(pendingTimeControl_);
  TimeControlText->setText(words);
  ShorterTimeArea->SetName("SHORTER TIME, NOW " + words);
  LongerTimeArea->SetName("LONGER TIME, NOW " + words);
  CustomTimeArea->SetName("CUSTOM TIME, NOW " + words);
}

void GameWindow::SetPendingTimeControl(std::optional<TimeControl> control, bool remember) {
  pendingTimeControl_ = control;
  const bool preset = control && std::find(std::begin(kClockPresets), std::end(kClockPresets),
                                           *control) != std::end(kClockPresets);
  if (control && !preset) customTimeControl_ = control;
  if (remember) RememberTimeControl(control);
  ShowTimeControlChoice();
}

void GameWindow::TimeControlStepClick(int direction) {
  PlaySound("bip.wav");
  // The steps: NO CLOCK, the presets, then the last custom control (if any).
  std::vector<std::optional<TimeControl>> steps{std::nullopt};
  steps.insert(steps.end(), std::begin(kClockPresets), std::end(kClockPresets));
  if (customTimeControl_) steps.push_back(customTimeControl_);
  const auto at = std::find(steps.begin(), steps.end(), pendingTimeControl_);
  const int index = at == steps.end() ? 0 : static_cast<int>(at - steps.begin());
  const int next = std::clamp(index + direction, 0, static_cast<int>(steps.size()) - 1);
  SetPendingTimeControl(steps[static_cast<std::size_t>(next)]);
}

bool GameWindow::SetCustomTimeControl(int baseMinutes, int incrementSeconds) {
  const TimeControl control{baseMinutes * 60'000, incrementSeconds * 1000};
  if (baseMinutes < kMinBaseMinutes || baseMinutes > kMaxBaseMinutes || incrementSeconds < 0 ||
      incrementSeconds > kMaxIncrementSeconds)
    return false;
  customTimeControl_ = control;
  SetPendingTimeControl(control);
  return true;
}

void GameWindow::CustomTimeClick() {
  PlaySound("bip.wav");
  const DialogEngineStop engineStop(*this);
  QDialog dialog(this);
  dialog.setWindowTitle("Custom time control");
  auto* form = new QFormLayout(&dialog);
  auto* minutes = new QSpinBox(&dialog);
  minutes->setRange(kMinBaseMinutes, kMaxBaseMinutes);
  minutes->setSuffix(" min");
  minutes->setAccessibleName("Minutes for each side");
  auto* seconds = new QSpinBox(&dialog);
  seconds->setRange(0, kMaxIncrementSeconds);
  seconds->setSuffix(" s");
  seconds->setAccessibleName("Seconds added after each move");
  const TimeControl shown =
      customTimeControl_.value_or(pendingTimeControl_.value_or(TimeControl{5 * 60'000, 0}));
  minutes->setValue(shown.BaseMs / 60'000);
  seconds->setValue(shown.IncrementMs / 1000);
  form->addRow("&Minutes for each side (1 to 180):", minutes);
  form->addRow("&Seconds added after each move (0 to 60):", seconds);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() == QDialog::Accepted) SetCustomTimeControl(minutes->value(), seconds->value());
}

void GameWindow::StartClockGame() {
  clock_->Reset(pendingTimeControl_);
  openedClocks_.clear();
  openedControl_.reset();
  clockNote_.clear();
  clockAwaitsPlay_ = true;
  ShowClocks();
}

void GameWindow::ClockMoveStarts() {
  // The mover's time stops as the move begins: a glide is not charged.
  if (clock_->Running()) clock_->Stop();
}

void GameWindow::ClockMoveDone() {
  const GameRecord& record = Board->Record();
  const std::size_t ply = PliesFromStart(record, record.RecordEndMove, record.RecordEndWhite);
  const bool whiteMoved = !record.RecordEndWhite;
  clockNote_.clear();
  if (clock_->On()) {
    clock_->MoveCompleted(ply, whiteMoved);
    // The other side's time starts now (ShowClocks below); the window's look once the move is
    // complete stops it again if the move ended the game.
    clockAwaitsPlay_ = false;
  } else if (ply > 0 && openedClocks_.size() > ply - 1) {
    // A new line from an earlier position of an opened game has no clock times.
    openedClocks_.resize(ply - 1);
  }
  ShowClocks();
}

void GameWindow::ClockPlayResumes() {
  clockAwaitsPlay_ = false;
  ShowClocks();
}

bool GameWindow::ClockShouldRun() const {
  if (!clock_->On() || clockAwaitsPlay_) return false;
  if (!Board->AtRecordEnd() || IsOver(recordOutcome_) ||
      Board->DeclaredEnding() != GameOutcome::Ongoing)
    return false;
  if (!NewGamePanel->isHidden() || !HelpOverlay->isHidden() || dialogsOpen_ > 0) return false;
  const bool white = Board->WhiteToMove();
  const bool computerToMove = white ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack();
  return !(computerToMove && ComputerHeld());
}

std::optional<ClockTimes> GameWindow::ShownClockTimes() const {
  const GameRecord& record = Board->Record();
  const std::size_t ply = PliesFromStart(record, Board->CurrentMove(), Board->WhiteToMove());
  if (clock_->On()) return Board->AtRecordEnd() ? clock_->Now() : clock_->At(ply);
  if (openedClocks_.empty()) return std::nullopt;
  // An opened game's own times: each side's last before the shown position, its base before.
  std::optional<int> left[2];  // Black, White
  if (openedControl_) left[0] = left[1] = openedControl_->BaseMs;
  bool white = record.RecordStartWhite;
  for (std::size_t i = 0; i < ply && i < openedClocks_.size(); ++i, white = !white)
    if (openedClocks_[i]) left[white ? 1 : 0] = openedClocks_[i];
  if (!left[0] || !left[1]) return std::nullopt;
  return ClockTimes{*left[1], *left[0]};
}

void GameWindow::ShowClocks() {
  if (!clock_) return;  // while the window is being built
  const std::optional<bool> before = clock_->Running();
  if (ClockShouldRun())
    clock_->Run(Board->WhiteToMove());
  else if (before)
    clock_->Stop();
  if (clock_->Running() != before) {
    ++clockGeneration_;  // a tick waiting was timed for the other state
    clockTickWaiting_ = false;
    // A clock that stops keeps its times for the next run.
    if (!clock_->Running()) KeepGameChange();
  }
  const std::optional<ClockTimes> times = ShownClockTimes();
  TopClock->setVisible(times.has_value());
  BottomClock->setVisible(times.has_value());
  if (times) {
    const std::optional<bool> running = clock_->Running();
    TopClock->SetWhite(Board->WhiteOnTop());
    BottomClock->SetWhite(!Board->WhiteOnTop());
    for (TClockDisplay* display : {TopClock, BottomClock}) {
      const bool white = display->White();
      // The running side's time to the millisecond, for its tenths.
      const double ms = running == white ? clock_->Left(white) : times->Of(white);
      display->Show(ms, running == white);
    }
  }
  if (const std::optional<bool> flagged = clock_->Flagged()) {
    ClockFlagFell(*flagged);
    return;
  }
  if (clock_->Running()) ScheduleClockTick();
}

void GameWindow::ScheduleClockTick() {
  if (clockTickWaiting_) return;
  const double left = *clock_->UntilFlag();
  // The next change of what the running clock shows: its second, or below ten seconds its tenth
  // (so never more than ten repaints a second), and at the latest the flag.
  const double step = left > kTenthsBelowMs ? 1000 : 100;
  const double shown = std::ceil(left / step) * step - step;  // the next value shown
  const int delay = std::max(1, static_cast<int>(std::ceil(left - std::max(shown, 0.0))));
  clockTickWaiting_ = true;
  const unsigned generation = clockGeneration_;
  timeSource_->After(delay, this, [this, generation] { ClockTick(generation); });
}

void GameWindow::ClockTick(unsigned generation) {
  if (generation != clockGeneration_) return;
  clockTickWaiting_ = false;
  ShowClocks();
}

void GameWindow::ClockFlagFell(bool white) {
  if (Board->MoveInProgress()) {
    // Never inside a move: the flag is looked at again once the move is complete.
    QMetaObject::invokeMethod(
        this, [this] { ShowClocks(); }, Qt::QueuedConnection);
    return;
  }
  clock_->Stop();
  ++clockGeneration_;
  clockTickWaiting_ = false;
  // The clock runs only at the record's end, so the shown position is the one the flag fell in.
  EndGameByDeclaration(TimeForfeitOutcome(Board->Board(), white));
  ShowClocks();
}

void GameWindow::TakeClocksOf(const PgnGame& game, const std::optional<ClockTimes>& live,
                              const QString& where) {
  std::optional<TimeControl> control;
  const std::string tag = game.Tag("TimeControl");
  std::vector<std::string> ignored = game.Warnings;
  if (!tag.empty() && !ParsePgnTimeControl(tag, control))
    ignored.push_back("the time control '" + tag.substr(0, 20) + "' is not read");
  for (const std::string& why : ignored)
    std::fprintf(stderr, "brenvik: %s%s; it is ignored\n", qPrintable(where), why.c_str());
  clockNote_ = ignored.empty() ? QString() : QStringLiteral("UNREADABLE CLOCK TIMES IGNORED");
  clockAwaitsPlay_ = true;
  openedClocks_.clear();
  openedControl_.reset();
  if (live && control) {
    // A game played on the clock here: its times after each move, and as they stood.
    std::vector<ClockTimes> history{{control->BaseMs, control->BaseMs}};
    bool white = game.Start.Position.WhiteToMove;
    for (std::size_t i = 0; i < game.Moves.size(); ++i, white = !white) {
      ClockTimes next = history.back();
      if (i < game.Clocks.size() && game.Clocks[i]) next.Of(white) = *game.Clocks[i];
      history.push_back(next);
    }
    clock_->Restore(control, std::move(history), live);
  } else {
    // Any other game is played on without a clock; its own times are shown as it is stepped
    // through.
    clock_->Reset(std::nullopt);
    openedClocks_ = game.Clocks;
    openedControl_ = control;
  }
  ShowClocks();
}

void GameWindow::PutClocksInto(PgnGame& game) const {
  if (!clock_->On()) {
    if (game.Tag("TimeControl").empty()) game.SetTag("TimeControl", "-");
    game.Clocks = openedClocks_;
    if (!game.Clocks.empty()) game.Clocks.resize(game.Moves.size());
    return;
  }
  game.SetTag("TimeControl", PgnTimeControlText(clock_->Control()));
  game.Clocks.clear();
  const std::vector<ClockTimes>& history = clock_->History();
  bool white = game.Start.Position.WhiteToMove;
  for (std::size_t i = 0; i < game.Moves.size(); ++i, white = !white)
    game.Clocks.push_back(i + 1 < history.size() ? std::optional<int>(history[i + 1].Of(white))
                                                 : std::nullopt);
}
