// The engine control of the board: the side assignment, the search depth and priority, starting
// and stopping the engine thread, the engine's side of the synchronous call, and the custom
// engine that the host supplies through OnCalculateMove.
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

#include "board/chessbrd.h"

void TChessBrd::CreateEngine() {
  TChessThreadHost& host = *this;  // a private base: converted here, where it is accessible
  engineThread_ = std::make_unique<TChessThread>(host);
  QObject::connect(&pollTimer_, &QTimer::timeout, this, [this] { TriggerCustomEngine(); });
}

TChessBrd::~TChessBrd() {
  // Cancel first: an engine thread blocked in a synchronous call returns without delivering,
  // and one still searching finds every later call refused. Then the thread is joined.
  engineCalls_.Cancel();
  engineThread_.reset();
}

void TChessBrd::SetComputerPlaysWhite(bool on) {
  StopThinking();
  computerPlaysWhite_ = on;
  StartThinking();
}

void TChessBrd::SetComputerPlaysBlack(bool on) {
  StopThinking();
  computerPlaysBlack_ = on;
  StartThinking();
}

void TChessBrd::SetSearchDepth(int depth) {
  searchDepth_ = std::clamp(depth, 1, 8);
}

void TChessBrd::SetThinkingPriority(TThreadPriority priority) {
  thinkingPriority_ = priority;
  if (engineThread_) engineThread_->SetPriority(priority);
}

bool TChessBrd::Thinking() const {
  return engineThread_ && engineThread_->IsThinking();
}

bool TChessBrd::ComputerToMove() const {
  return WhiteToMove() ? computerPlaysWhite_ : computerPlaysBlack_;
}

void TChessBrd::StartThinking() {
  // Before the first paint the control is still being set up (loading).
  if (!FirstPaintDone()) return;
  if (!customEngine_) {
    if (!engineThread_) return;
    engineThread_->SetStopRequested(false);
    engineThread_->Resume();
    return;
  }
  if (!ComputerToMove() || !OnCalculateMove || Halted() || customEngineMoving_) return;
  // The custom engine's move may glide and so process events, each followed by the trigger;
  // none of them may start a second move inside this one.
  customEngineMoving_ = true;
  Square oldsq = None;
  Square newsq = None;
  OnCalculateMove(this, oldsq, newsq);
  if (!Halted() && !PerformMove(oldsq, newsq) && OnCalculationFailed)
    OnCalculationFailed(this, oldsq, newsq);
  customEngineMoving_ = false;
}

void TChessBrd::StopThinking() {
  if (!customEngine_ && engineThread_ && !GameOver()) {
    engineThread_->SetStopRequested(true);
    // Inside the engine's own call the thread is blocked right there; it parks after that call.
    if (!engineCalls_.Running()) {
      // The thread parks only inside ThinkingFinished, which runs here as one of the events.
      while (!engineThread_->Parked())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  halted_ = true;
}

void TChessBrd::ThinkingFinished() {
  engineThread_->ClearThinking();
  engineThread_->Park();
  if (!engineThread_->StopRequested()) StartThinking();
}

void TChessBrd::TriggerCustomEngine() {
  if (!Halted() && customEngine_ && ComputerToMove() && FirstPaintDone()) StartThinking();
}

bool TChessBrd::event(QEvent* event) {
  const bool handled = TDragControl::event(event);
  TriggerCustomEngine();
  return handled;
}

void TChessBrd::PositionChanged() {
  if (engineThread_) engineThread_->Wake();
}

bool TChessBrd::EnginePlaysSide(bool white) const {
  return !customEngine_ && (white ? computerPlaysWhite_ : computerPlaysBlack_);
}

bool TChessBrd::Synchronize(const std::function<void()>& call) {
  return engineCalls_.Call(call);
}
