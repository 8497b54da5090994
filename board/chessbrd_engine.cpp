// The engine control of the board: the side assignment, the search depth and priority, starting
// and stopping the engine thread, the engine's side of the synchronous call, and the custom
// engine that the host supplies through OnCalculateMove.
#include <QEvent>
#include <QMetaObject>

#include <algorithm>
#include <cctype>
#include <optional>

#include "board/chessbrd.h"

void TChessBrd::CreateEngine() {
  engineThread_ = std::make_unique<TChessThread>(engineHost_);
  QObject::connect(&pollTimer_, &QTimer::timeout, this, [this] { PostCustomEngineTrigger(); });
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
  if (outsideEngine_) return requestOpen_;
  return engineThread_ && engineThread_->IsThinking();
}

bool TChessBrd::EngineStopped() const {
  if (outsideEngine_) return outsideStopped_;
  return !engineThread_ || engineThread_->StopRequested();
}

void TChessBrd::SetOutsideEngine(bool on) {
  StopThinking();
  outsideEngine_ = on;
}

bool TChessBrd::ComputerToMove() const {
  return WhiteToMove() ? computerPlaysWhite_ : computerPlaysBlack_;
}

void TChessBrd::SetCustomEngine(bool on) {
  // A built-in search still running would deliver after the switch.
  StopThinking();
  customEngine_ = on;
}

void TChessBrd::StartThinking() {
  // Before the first paint the control is still being set up (loading).
  if (!FirstPaintDone()) return;
  // A paint may run inside a move's glide or a setter: the engine starts once it is over.
  if (painting_ > 0) {
    PostStartThinking();
    return;
  }
  if (outsideEngine_) {
    outsideStopped_ = false;
    RequestOutsideMove();
    return;
  }
  // The built-in engine may start at any other time: it reads only a complete position, and a
  // move it delivers while another is being made is refused.
  if (!customEngine_) {
    if (!engineThread_) return;
    engineThread_->SetStopRequested(false);
    engineThread_->Resume();
    return;
  }
  // The custom engine's move would be played right here, inside the move still being made (a
  // handler's call): the trigger asks again after it, from the event loop.
  if (MoveInProgress()) return;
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
  halted_ = true;
  ++stopCalls_;
  outsideStopped_ = true;
  WithdrawOutsideRequest();
  if (!engineThread_) return;
  // Whatever GameOver or CustomEngine say: a thread that is not parked may still deliver.
  engineThread_->SetStopRequested(true);
  // Inside the engine's own call the thread is blocked right there; it parks after that call.
  if (engineCalls_.Running()) return;
  // No event is dispatched while waiting (a person's click must not re-enter the host mid-stop):
  // this thread serves the engine's calls itself, dropping a move that is no longer wanted and
  // running the ThinkingFinished that parks the thread. The stopped search ends at once.
  engineCalls_.ServeUntil(
      [this] { return engineThread_->Parked(); },
      [](int kind) { return kind == static_cast<int>(TEngineCall::FinishThinking); });
}

void TChessBrd::PostStartThinking() {
  // Dropped with the board; skipped when the engine was stopped after it was asked for.
  QMetaObject::invokeMethod(
      this,
      [this, stops = stopCalls_] {
        if (stops == stopCalls_) StartThinking();
      },
      Qt::QueuedConnection);
}

void TChessBrd::ThinkingFinished() {
  engineThread_->ClearThinking();
  engineThread_->Park();
  if (!engineThread_->StopRequested()) StartThinking();
}

void TChessBrd::TriggerCustomEngine() {
  if (!Halted() && customEngine_ && ComputerToMove() && FirstPaintDone()) StartThinking();
}

void TChessBrd::PostCustomEngineTrigger() {
  if (triggerPosted_ || !customEngine_) return;
  triggerPosted_ = true;
  // Queued, so the move never runs inside the event that asked for it (a paint, a hide during
  // teardown, a deferred delete) and is dropped with the board; its conditions are looked at
  // again when it runs.
  QMetaObject::invokeMethod(
      this,
      [this] {
        triggerPosted_ = false;
        TriggerCustomEngine();
      },
      Qt::QueuedConnection);
}

bool TChessBrd::event(QEvent* event) {
  // The base class deletes the board on a deferred delete: nothing may touch it afterwards.
  if (event->type() == QEvent::DeferredDelete) return TDragControl::event(event);
  // The keys the board plays with are not the window's shortcuts while it has the focus.
  if (event->type() == QEvent::ShortcutOverride && ClaimsKey(static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  const bool handled = TDragControl::event(event);
  // Not after a queued call: the trigger's own call would otherwise post the next one forever.
  if (event->type() != QEvent::MetaCall) PostCustomEngineTrigger();
  return handled;
}

void TChessBrd::PositionChanged() {
  const PositionSnapshot now = Snapshot();
  std::vector<PositionSnapshot> earlier = PositionsSinceIrreversibleMove();
  {
    std::lock_guard lock(positionLock_);
    enginePosition_ = now;
    engineHistory_ = std::move(earlier);
  }
  if (engineThread_) engineThread_->Wake();
  // The outside engine was asked about the position before this one.
  WithdrawOutsideRequest();
  // A dragged piece may have been captured or its move made impossible: it goes back; so do a
  // selected piece and a promoting pawn.
  InputPositionChanged();
  // The last move and the check of the new position.
  UpdateMarks();
}

bool TChessBrd::PlayEngineMove(Square from, Square to, char promotion) {
  // A handler's nested event loop may deliver while a move is still being made, or a host may
  // have changed the position without completing the change: the move waits for the position
  // that is left (refused now, the engine looks again once the change is complete).
  if (MoveInProgress() || !PositionSettled()) return false;
  AbortDragForNewPosition();
  return promotion != '\0' ? PerformMove(from, to, promotion) : PerformMove(from, to);
}

PositionSnapshot TChessBrd::EnginePosition() const {
  std::lock_guard lock(positionLock_);
  return enginePosition_;
}

std::vector<PositionSnapshot> TChessBrd::EngineHistory() const {
  std::lock_guard lock(positionLock_);
  return engineHistory_;
}

bool TChessBrd::EnginePlaysSide(bool white) const {
  return !customEngine_ && !outsideEngine_ && (white ? computerPlaysWhite_ : computerPlaysBlack_);
}

TSyncResult TChessBrd::Synchronize(TEngineCall kind, const std::function<void()>& call) {
  switch (engineCalls_.Call(call, static_cast<int>(kind))) {
    case TUiCall::Result::Ran:
      return TSyncResult::Ran;
    case TUiCall::Result::Rejected:
      return TSyncResult::Rejected;
    case TUiCall::Result::Cancelled:
      break;
  }
  return TSyncResult::Cancelled;
}

void TChessBrd::RequestOutsideMove() {
  if (requestOpen_ || !ComputerToMove() || !OnRequestMove || !HasLegalMove()) return;
  // Asked from a handler of a move still being made: once that move is complete.
  if (MoveInProgress()) {
    PostStartThinking();
    return;
  }
  requestOpen_ = true;
  requested_ = Snapshot();
  OnRequestMove(this, ++ticket_);
}

void TChessBrd::WithdrawOutsideRequest() {
  if (!requestOpen_) return;
  requestOpen_ = false;
  ++ticket_;
  if (OnWithdrawMove) OnWithdrawMove(this);
}

TChessBrd::TDelivery TChessBrd::DeliverMove(unsigned ticket, Square from, Square to,
                                            char promotion) {
  if (!requestOpen_ || ticket != ticket_) return TDelivery::Stale;
  // A promotion given without its piece is a queen's.
  const char wanted =
      static_cast<char>(std::toupper(static_cast<unsigned char>(promotion ? promotion : 'Q')));
  std::optional<BoardMove> move;
  for (const BoardMove& legal : LegalMoves(requested_)) {
    if (legal.From == from && legal.To == to && (legal.Promotion == 0 || legal.Promotion == wanted))
      move = legal;
  }
  if (!move) return TDelivery::Illegal;
  PlayDeliveredMove(ticket, *move);
  return TDelivery::Accepted;
}

void TChessBrd::PlayDeliveredMove(unsigned ticket, BoardMove move) {
  if (!requestOpen_ || ticket != ticket_) return;
  // Never inside a paint or another move's events: the move waits until they are over.
  if (painting_ > 0 || MoveInProgress() || !PositionSettled()) {
    QMetaObject::invokeMethod(
        this, [this, ticket, move] { PlayDeliveredMove(ticket, move); }, Qt::QueuedConnection);
    return;
  }
  requestOpen_ = false;
  AbortDragForNewPosition();
  if (move.Promotion != 0)
    PerformMove(move.From, move.To, move.Promotion);
  else
    PerformMove(move.From, move.To);
  // As the built-in engine's cycle goes on: the other side may be the computer's too.
  if (!outsideStopped_) StartThinking();
}
