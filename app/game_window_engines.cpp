// Engines as opponents: the chosen program plays the computer's side through the board's outside
// engine, and a program that fails hands its side to the built-in engine at MASTER.
#include "app/game_window.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/engine_adding.h"
#include "app/move_list_rows.h"
#include "game/fen.h"
#include "game/pgn.h"
#include "game/san.h"

namespace {

// A program's fault in a few words for the whose-move line, which holds one short line; the
// full reason goes to standard error.
std::string FaultInWords(const std::string& reason) {
  const auto has = [&](const char* part) { return reason.find(part) != std::string::npos; };
  // What the window judged of an answer (EngineAnswered).
  if (reason.starts_with("gave no move (")) return "GAVE NO MOVE";
  if (reason.starts_with("answered '")) return "SENT NO MOVE";
  if (reason.starts_with("played the illegal")) return "PLAYED AN ILLEGAL MOVE";
  // What the client found (UciError, without the engine's name).
  if (reason.starts_with("cannot start")) return "WOULD NOT START";
  if (has("'uciok'")) return "IS NO UCI ENGINE";
  if (has("'bestmove' within")) return "GAVE NO MOVE IN TIME";
  if (has("'readyok'")) return "DID NOT ANSWER";
  if (has("longer than") || has("more than")) return "FLOODED ITS OUTPUT";
  if (reason.starts_with("exited") || reason.starts_with("died") || has("closed its pipe"))
    return "DIED";
  return QString::fromStdString(reason).toUpper().toStdString();
}

}  // namespace

void GameWindow::UseOpponentOfNextGame(const std::optional<EngineChoice>& engine) {
  DropEngine();
  failedEngine_.clear();
  engineNote_.clear();
  if (!engine) return;
  UciOpponent::Setup setup;
  setup.Argv = {engine->Path};
  setup.Label = engine->Label;
  setup.Strength = engine->Strength;
  setup.Limits = engineLimits_;
  setup.MoveTimeMs = engineMoveTime_;
  setup.OnClock = clock_->On();
  engineName_ = engine->Label;
  engineArgv0_ = engine->Path;
  engineStrength_ = engine->Strength;
  engineElo_ = engine->Strength.Elo;
  opponent_ = new UciOpponent(std::move(setup), this);
  opponent_->NewGame();
  opponent_->OnReady = [this](const std::string& name, std::optional<int> elo) {
    const std::string before = EnginePlayerName();
    engineName_ = name;
    engineElo_ = elo;
    for (PgnTag& tag : gameTags_)
      if ((tag.Name == "White" || tag.Name == "Black") && tag.Value == before)
        tag.Value = EnginePlayerName();
    SaveGameSoon();
    ShowGameState();
  };
  opponent_->OnMove = [this](unsigned ticket, const std::string& move) {
    EngineAnswered(ticket, move);
  };
  opponent_->OnFault = [this](const std::string& reason) { EngineFailed(reason); };
  Board->OnRequestMove = [this](TChessBrd*, unsigned ticket) { AskEngine(ticket); };
  Board->OnWithdrawMove = [this](TChessBrd*) {
    if (opponent_) opponent_->Withdraw();
  };
  Board->SetOutsideEngine(true);
}

void GameWindow::StartGameNow(GameCommandLine::Side side, std::optional<TLevel> level,
                              std::optional<EngineChoice> engine) {
  // The command line's choice is for this run: the remembered engine is not taken after it.
  rememberedEngine_.reset();
  if (level) {
    pendingLevel_ = *level;
    ShowLevelTick(*level);
  }
  pendingEngine_ = std::move(engine);
  switch (side) {
    case GameCommandLine::Side::White:
      PlayWhiteClick();
      break;
    case GameCommandLine::Side::Black:
      PlayBlackClick();
      break;
    case GameCommandLine::Side::Two:
      TwoPlayersClick();
      break;
  }
}

void GameWindow::FindEngines(std::vector<std::string> candidates) {
  if (finder_) return;
  foundEngines_.clear();
  finder_ = new EngineFinder(std::move(candidates), engineLimits_.Handshake, this);
  finder_->OnFound = [this](const FoundEngine& engine) {
    ListEngine(engine);
    if (rememberedEngine_ && rememberedEngine_->Path == engine.Path && !pendingEngine_) {
      const std::vector<int> choices = EloChoices(engine);
      std::optional<int> elo = rememberedEngine_->Strength.Elo;
      // An Elo the engine no longer offers gives way to its full strength.
      if (elo && std::find(choices.begin(), choices.end(), *elo) == choices.end()) elo.reset();
      pendingEngine_ = EngineChoice{engine.Path, engine.Name, {elo}};
      rememberedEngine_.reset();
    }
    ShowOpponentChoice();
  };
  finder_->OnFailed = [this](const std::string& path, const std::string& why) {
    EngineNotListed(path, why, /*chosenNow=*/false);
  };
  finder_->OnDone = [this] {
    enginesProbed_ = finder_->Probed();
    finder_->deleteLater();
    finder_ = nullptr;
  };
  finder_->Start();
}

void GameWindow::EngineNotListed(const std::string& path, const std::string& why, bool chosenNow) {
  std::fprintf(stderr, "brenvik: %s is not listed as an engine: %s\n", path.c_str(), why.c_str());
  // An added program that fails is forgotten: the player may add it again once it works.
  ForgetAddedEngine(path);
  // The line tells of one thing at a time: an engine's fault in a game comes first, unless the
  // player has just chosen this program.
  if (!engineNote_.isEmpty() && !chosenNow) return;
  const std::string file = std::filesystem::path(path).filename().string();
  engineNote_ =
      QString::fromStdString(file + " " + FaultInWords(ClientFaultReason(why))).toUpper() +
      " - NOT LISTED";
  ShowGameState();
}

void GameWindow::DropEngine() {
  // The board stops first: no request may reach a program that is going.
  if (Board->OutsideEngine()) Board->SetOutsideEngine(false);
  // Later: it may be the program whose callback is running now. Its end is prompt and bounded.
  if (opponent_) opponent_->deleteLater();
  opponent_ = nullptr;
}

void GameWindow::AskEngine(unsigned ticket) {
  if (!opponent_) return;
  // The game from its start, so that the engine sees the repetitions.
  const PgnGame game = RecordToPgn(Board->Record());
  const GameRecord& record = Board->Record();
  const int shown = HalfMoveIndex(Board->CurrentMove(), Board->WhiteToMove()) -
                    HalfMoveIndex(record.RecordStartMove, record.RecordStartWhite);
  std::string fen = ToFen(game.Start);
  if (fen == kStartFen) fen.clear();
  std::vector<std::string> moves;
  for (int i = 0; i < shown && i < static_cast<int>(game.Moves.size()); ++i)
    moves.push_back(MoveToUci(game.Moves[static_cast<std::size_t>(i)]));
  // On a clock the engine is told both sides' times and increments instead of a time per move.
  std::optional<UciGoClock> clock;
  if (clock_->On()) {
    const ClockTimes left = clock_->Now();
    const int increment = clock_->Control()->IncrementMs;
    clock = UciGoClock{left.WhiteMs, left.BlackMs, increment, increment};
  }
  opponent_->Ask(ticket, std::move(fen), std::move(moves), clock);
}

void GameWindow::EngineAnswered(unsigned ticket, const std::string& move) {
  // The answer to a search that was withdrawn meanwhile is not judged.
  if (!Board->AwaitsMove(ticket)) return;
  // The board asks only where the side to move has a legal move.
  if (move.empty() || move == "(none)" || move == "0000")
    return EngineFailed("gave no move ('" + move + "') where moves exist");
  const std::optional<BoardMove> m = UciToMove(move);
  if (!m) return EngineFailed("answered '" + move + "', which is not a move");
  if (Board->DeliverMove(ticket, m->From, m->To, m->Promotion) == TChessBrd::TDelivery::Illegal)
    EngineFailed("played the illegal move " + move);
}

void GameWindow::EngineFailed(const std::string& reason) {
  if (!opponent_) return;
  const QString title = EngineTitle();
  failedEngine_ = EnginePlayerName();
  std::fprintf(stderr, "brenvik: engine %s (%s): %s; the built-in MASTER plays on\n",
               failedEngine_.c_str(), engineArgv0_.c_str(), reason.c_str());
  const bool held = ComputerHeld();
  DropEngine();
  Board->SetSearchDepth(LevelDepth(TLevel::Master));
  // The game's level is MASTER now, in the LEVEL group and the panel (not remembered).
  pendingLevel_ = TLevel::Master;
  ShowLevelTick(TLevel::Master);
  ShowLevelMarker();
  engineNote_ = title + " " + QString::fromStdString(FaultInWords(reason)) + " - MASTER PLAYS ON";
  // The built-in engine moves at once where the program would have; a game left stopped (a step
  // back, the panel open) waits for PLAY as it did.
  if (!held) Board->StartThinking();
  for (PgnTag& tag : gameTags_) {
    if ((tag.Name == "White" && Board->ComputerPlaysWhite()) ||
        (tag.Name == "Black" && Board->ComputerPlaysBlack()))
      tag.Value = PlayerName(tag.Name == "White");
  }
  SaveGameSoon();
  ShowGameState();
}

void GameWindow::BuiltInEngineTakesOver() {
  failedEngine_ = EnginePlayerName();
  DropEngine();
  // The level chosen is now the game's: its marker and its entry say so.
  ShowLevelMarker();
  ShowEntryStates();
}

void GameWindow::PersonMovedAfterFault() {
  const bool moverWhite = !Board->WhiteToMove();
  const bool computerMoved = moverWhite ? Board->ComputerPlaysWhite() : Board->ComputerPlaysBlack();
  if (!computerMoved) engineNote_.clear();
}

void GameWindow::RestoreEngine(SavedGame& saved) {
  // The computer's tag names the engine ("Stockfish 15.1 (1500)"); the Elo is kept apart.
  const std::string tagged = saved.Game.Tag(saved.ComputerPlaysWhite ? "White" : "Black");
  std::string name = tagged;
  if (const std::size_t open = name.rfind(" ("); open != std::string::npos && name.ends_with(")"))
    name.erase(open);
  if (name.empty()) name = std::filesystem::path(saved.EnginePath).filename().string();
  if (access(saved.EnginePath.c_str(), X_OK) == 0) {
    UseOpponentOfNextGame(EngineChoice{saved.EnginePath, name, {saved.EngineElo}});
    return;
  }
  UseOpponentOfNextGame(std::nullopt);
  failedEngine_ = tagged.empty() ? name : tagged;
  engineNote_ = QString::fromStdString(failedEngine_).toUpper() + " IS GONE - MASTER PLAYS ON";
  std::fprintf(stderr, "brenvik: engine %s (%s) is gone; the built-in MASTER plays on\n",
               failedEngine_.c_str(), saved.EnginePath.c_str());
  saved.Level = static_cast<int>(TLevel::Master);
  for (PgnTag& tag : saved.Game.Tags) {
    if ((tag.Name == "White" && saved.ComputerPlaysWhite) ||
        (tag.Name == "Black" && saved.ComputerPlaysBlack))
      tag.Value = failedEngine_ + ", then Brenvik MASTER";
  }
}

QString GameWindow::EngineTitle() const {
  if (!opponent_) return {};
  return QString::fromStdString(EnginePlayerName()).toUpper();
}

std::string GameWindow::EnginePlayerName() const {
  return engineName_ + (engineElo_ ? " (" + std::to_string(*engineElo_) + ")" : "");
}
