/*
 * Runs a UCI engine for one side of a game on a worker thread. Public calls queue commands under
 * mutex_ and wake the worker; Work starts the engine, goes through Handshake and stays in Serve,
 * which takes commands and polls for the answer in turn. Results travel back through
 * PostFromThread, and a UciError thrown on the way ends the work in Fail. The engine object is
 * local to the worker; the queue, the flags, the process id and the child's hold are shared and
 * touched under mutex_.
 */
#include "app/uci_opponent.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>

#include "game/time_control.h"
#include "platform/thread_handover.h"
#include "uci_client/program_path.h"

namespace {

// How long the worker reads the engine's answer before it looks at its commands again.
constexpr std::chrono::milliseconds kPollSlice{20};
// The Elo range a "Skill Level" is spread over when an engine has no UCI_Elo.
constexpr int kSkillEloLow = 1350;
constexpr int kSkillEloHigh = 2850;

// The whole text must be one number that fits an int: an empty text, \"12a\" or an overflow gives
// nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ClientFaultReason(const std::string& text) {
  // \"cannot start engine 'x': No such file\" loses everything up to the second quote, then the
  // colon and the space, and becomes \"cannot start: No such file\". A text of another form comes
  // back unchanged.
  for (const std::string prefix : {"cannot start engine '", "engine '"}) {
    if (!text.starts_with(prefix)) continue;
    const std::size_t close = text.find('\'', prefix.size());
    if (close == std::string::npos) break;
    std::string rest = text.substr(close + 1);
    if (rest.starts_with(":")) rest.erase(0, 1);
    if (rest.starts_with(" ")) rest.erase(0, 1);
    return prefix.starts_with("cannot") ? "cannot start: " + rest : rest;
  }
  return text;
}

std::vector<std::pair<std::string, std::string>> PlayingOptions(
    const std::vector<UciOption>& declared, EngineStrength strength, std::optional<int>& eloUsed) {
  const auto find = [&](std::string_view name) -> const UciOption* {
    for (const UciOption& o : declared)
      if (o.Name == name) return &o;
    return nullptr;
  };
  std::vector<std::pair<std::string, std::string>> options;
  if (find("Threads")) options.emplace_back("Threads", "1");
  if (find("Hash")) options.emplace_back("Hash", "16");
  if (find("Ponder")) options.emplace_back("Ponder", "false");
  // Stays empty at full strength and on the \"Skill Level\" path, so a caller learns an Elo only
  // when UCI_Elo was really set.
  eloUsed.reset();
  const UciOption* limit = find("UCI_LimitStrength");
  const UciOption* elo = find("UCI_Elo");
  const UciOption* skill = find("Skill Level");
  if (!strength.Elo) {
    if (limit) options.emplace_back("UCI_LimitStrength", "false");
    return options;
  }
  if (limit && elo) {
    const int low = Number(elo->Min).value_or(*strength.Elo);
    const int high = Number(elo->Max).value_or(*strength.Elo);
    // A bound that is not a number was replaced by the wanted Elo and so limits nothing. The inner
    // max keeps the upper bound from falling below the lower, for which std::clamp is undefined.
    // Wanted 1000 with a minimum of 1320 gives 1320.
    eloUsed = std::clamp(*strength.Elo, low, std::max(low, high));
    options.emplace_back("UCI_LimitStrength", "true");
    options.emplace_back("UCI_Elo", std::to_string(*eloUsed));
  } else if (skill) {
    const int low = Number(skill->Min).value_or(0);
    const int high = std::max(low, Number(skill->Max).value_or(20));
    const int elo = std::clamp(*strength.Elo, kSkillEloLow, kSkillEloHigh);
    // With levels 0 to 20, Elo 2100 gives 0 + 750 * 20 / 1500 = 10. The division rounds down, so
    // the top level needs the full 2850: 2849 gives 19.
    const int level = low + (elo - kSkillEloLow) * (high - low) / (kSkillEloHigh - kSkillEloLow);
    options.emplace_back("Skill Level", std::to_string(level));
  }
  return options;
}

std::optional<EngineChoice> OpponentNamed(const std::string& word, EngineStrength strength,
                                          std::string& error) {
  namespace fs = std::filesystem;
  std::optional<std::string> path;
  if (word.find('/') != std::string::npos) {
    std::error_code code;
    const fs::path absolute = fs::absolute(word, code);
    if (!code && fs::is_regular_file(absolute, code)) path = absolute.lexically_normal().string();
    if (!path) error = "--opponent " + word + ": there is no such file";
  } else {
    path = FindProgram(word);
    if (!path)
      error = "--opponent " + word +
              ": no engine of that name is installed (give the path of a UCI program)";
  }
  if (!path) return std::nullopt;
  return EngineChoice{*path, fs::path(*path).filename().string(), strength};
}

UciOpponent::UciOpponent(Setup setup, QObject* parent) : QObject(parent), setup_(std::move(setup)) {
  busy_ = true;  // the handshake
  // Started after busy_ is set, so a destructor that runs early finds the handshake marked and
  // kills instead of waiting for it.
  worker_ = std::thread([this] { Work(); });
}

UciOpponent::~UciOpponent() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
    // A search or a handshake may never end: the engine is killed, and its reads fail at once.
    if (busy_) child_.Kill();
  }
  wake_.notify_all();
  // Joined outside the lock, because the worker needs mutex_ to see quitting_ and to clear the
  // child's hold on its way out.
  worker_.join();
}

void UciOpponent::Ask(unsigned ticket, std::string fen, std::vector<std::string> moves,
                      std::optional<UciGoClock> clock) {
  Command command;
  command.What = Command::Ask;
  command.Ticket = ticket;
  command.Fen = std::move(fen);
  command.Moves = std::move(moves);
  command.Clock = clock;
  Post(std::move(command));
}

void UciOpponent::Withdraw() {
  Command command;
  command.What = Command::Withdraw;
  Post(std::move(command));
}

void UciOpponent::NewGame() {
  Command command;
  command.What = Command::NewGame;
  Post(std::move(command));
}

pid_t UciOpponent::Pid() const {
  std::lock_guard lock(mutex_);
  return pid_;
}

bool UciOpponent::Failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void UciOpponent::Post(Command command) {
  {
    std::lock_guard lock(mutex_);
    // After a fault no worker is left to serve the queue, so commands are dropped without another
    // report.
    if (failed_) return;
    commands_.push_back(std::move(command));
  }
  wake_.notify_all();
}

void UciOpponent::Work() {
  UciLimits limits = setup_.Limits;
  // The answer's bound becomes thinking time plus grace: 1000 + 5000 = 6000 ms with the defaults.
  // On the clock the longest possible clock time stands in for the move time, so that a long
  // thought is not taken for a hang.
  limits.Answer += std::chrono::milliseconds(setup_.OnClock ? kMaxClockMs : setup_.MoveTimeMs);
  UciEngine engine(setup_.Label, limits);
  engine.SetStartedHook([this](pid_t pid) {
    std::lock_guard lock(mutex_);
    pid_ = pid;
    child_.Open(pid);
  });
  try {
    if (Handshake(engine)) Serve(engine);
  } catch (const UciError& e) {
    Fail(ClientFaultReason(e.what()));
  }
  {
    // Reached after a normal end and after a fault alike. The shared id and hold are cleared
    // first, and Quit then runs without the lock, so Pid() and Failed() need not wait for it.
    std::lock_guard lock(mutex_);
    pid_ = -1;
    child_.Close();
  }
  engine.Quit();
}

bool UciOpponent::Handshake(UciEngine& engine) {
  engine.Start(setup_.Argv, {});
  std::optional<int> elo;
  engine.SetOptions(PlayingOptions(engine.Options(), setup_.Strength, elo));
  const std::string name = engine.Name().empty() ? setup_.Label : engine.Name();
  PostFromThread(this, [this, name, elo] {
    if (OnReady) OnReady(name, elo);
  });
  // Clearing busy_ and reading quitting_ under one lock leaves no gap: a destructor that came
  // first saw busy_ and killed, and one that comes later is noticed by Serve.
  std::lock_guard lock(mutex_);
  busy_ = false;
  return !quitting_;
}

void UciOpponent::Serve(UciEngine& engine) {
  // Kept across rounds, because the answer usually arrives in a later round than its Ask.
  unsigned ticket = 0;
  while (true) {
    std::deque<Command> commands;
    {
      std::unique_lock lock(mutex_);
      // Sleeps only while no search is open; during one the loop must go on to Poll, and looks at
      // new commands between slices.
      if (!engine.Searching()) wake_.wait(lock, [&] { return quitting_ || !commands_.empty(); });
      if (quitting_) return;
      commands.swap(commands_);
      // A command may wait for the engine (ucinewgame's readyok): the destructor kills then.
      if (!commands.empty()) busy_ = true;
    }
    // An ask withdrawn before it was sent is never sent (a new game's side setters ask, withdraw
    // and ask again at once): the engine is not made to start and stop for nothing.
    std::optional<Command> ask;
    // Ask 1, Withdraw, Ask 2 in one batch sends only Ask 2, and a later Ask replaces an earlier
    // one. A Withdraw with no Ask before it in the batch is meant for the search already running.
    // The surviving Ask goes out after the loop, behind any stop or new game.
    for (Command& c : commands) {
      if (c.What == Command::Ask) {
        ask = std::move(c);
      } else if (c.What == Command::Withdraw) {
        if (ask)
          ask.reset();
        else
          engine.Stop();
      } else {
        engine.NewGame();
      }
    }
    if (ask) {
      ticket = ask->Ticket;
      engine.Go(ask->Fen, ask->Moves,
                ask->Clock ? GoClockLimits(*ask->Clock)
                           : "movetime " + std::to_string(setup_.MoveTimeMs));
    }
    {
      std::lock_guard lock(mutex_);
      busy_ = engine.Searching();
    }
    if (!engine.Searching()) continue;
    const std::optional<std::string> line = engine.Poll(ChildProcess::Clock::now() + kPollSlice);
    if (!line) continue;
    // "bestmove e2e4 ponder e7e5": the word after "bestmove", or nothing at all.
    const std::size_t start = std::min(line->find_first_not_of(' ', 8), line->size());
    // The search for the word starts at 8, the length of \"bestmove\". In the example start is 9
    // and the next space is at 13, giving four characters, \"e2e4\". With nothing after
    // \"bestmove\", start is the line's length and the move is empty instead of substr throwing.
    const std::string move = line->substr(start, line->find(' ', start) - start);
    PostFromThread(this, [this, ticket, move] {
      if (OnMove) OnMove(ticket, move);
    });
    std::lock_guard lock(mutex_);
    busy_ = false;
  }
}

void UciOpponent::Fail(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    if (quitting_) return;  // killed by the destructor: no one is told
    // Set together with emptying the queue under one lock, so that Post cannot add a command in
    // between.
    failed_ = true;
    commands_.clear();
  }
  PostFromThread(this, [this, text] {
    if (OnFault) OnFault(text);
  });
}
