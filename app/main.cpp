// Program start: the command line and the display are checked before Qt starts, so that --help,
// --version, a mistake and a missing display are answered in one line (statuses 0, 0, 2 and 1);
// then the application with its title, the game window and the event loop. Closing the window ends
// the program (and the board's engine with it); the exit status is the loop's, 0.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/engine_adding.h"
#include "app/engine_list.h"
#include "app/first_paint_watch.h"
#include "app/game_window.h"
#include "app/picture_prefetch.h"
#include "app/remembered.h"
#include "app/sounds_folder.h"
#include "app/start_ahead.h"
#include "app/uci_opponent.h"
#include "app/window_scale.h"

namespace {
// The factor the window takes on the screen it starts on (the primary one), and that screen's
// pixel ratio: what its first pictures are made for.
ArtScale StartScale(std::optional<double> pinned, bool inWindow) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {pinned.value_or(1), 1};
  const double ratio = screen->devicePixelRatio();
  if (pinned) return {*pinned, ratio};
  const QSize room = inWindow
                         ? LayoutRoom(false, screen->geometry(), screen->availableGeometry(), {})
                         : screen->geometry().size();
  return {FittingScale(room), ratio};
}
}  // namespace

int main(int argc, char** argv) {
  const GameCommandLine options = ParseGameCommandLine({argv + 1, argv + argc});
  if (options.What == GameCommandLine::Action::Help) {
    std::fputs(GameUsageText().c_str(), stdout);
    return 0;
  }
  if (options.What == GameCommandLine::Action::Version) {
    std::puts("brenvik " BRENVIK_VERSION);
    return 0;
  }
  if (options.What == GameCommandLine::Action::Error) {
    std::fprintf(stderr, "brenvik: %s\n", options.Error.c_str());
    return 2;
  }
  // The settings go to the user's configuration folder under brenvik/ (set before the application
  // exists: the engines found on earlier runs are read from there first).
  QCoreApplication::setOrganizationName("brenvik");
  QCoreApplication::setApplicationName("brenvik");
  // An engine that is not there is a mistake of the command line, answered before the display.
  // A name is first one of the engines found on earlier runs (its program or its "id name").
  std::optional<EngineChoice> opponent;
  if (options.Opponent) {
    std::string error;
    const std::optional<FoundEngine> found = options.Opponent->find('/') == std::string::npos
                                                 ? EngineNamed(LoadEngineCache(), *options.Opponent)
                                                 : std::nullopt;
    opponent = found ? EngineChoice{found->Path, found->Name, {options.Elo}}
                     : OpponentNamed(*options.Opponent, {options.Elo}, error);
    if (!opponent) {
      std::fprintf(stderr, "brenvik: %s\n", error.c_str());
      return 2;
    }
  }
  if (const std::string missing = NoDisplayMessage(); !missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }

  // A desktop that scales by 1.5 draws at 2 and the window chooses its own factor for the rest:
  // the pixel ratio stays whole, so a logical pixel is a whole number of the screen's.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  int qtArgc = 1;  // the arguments are the game's own; Qt is given none of them
  auto guard = std::make_unique<TDisplayStartGuard>();
  TFontConfigLoad fontConfig;  // while the application connects to the display
  QApplication application(qtArgc, argv);
  guard.reset();
  fontConfig.Join();
  TSessionBusConnect sessionBus;  // while the window is built
  QApplication::setApplicationDisplayName("Brenvik");
  // The first frame's pictures are made on a second thread, at the size they are shown, while
  // the window is built.
  Q_INIT_RESOURCE(window);
  const bool inWindow = options.InWindow || LoadRememberedChoices().InWindow;
  const auto pictures = PrefetchFirstFrame(StartScale(options.PinnedScale, inWindow));

  // The wave files are found from the program's own folder, whatever folder it is started in.
  auto sound = std::make_unique<TWavePlayer>();
  sound->SetFolder(SoundsFolder(QCoreApplication::applicationDirPath(),
                                QStringLiteral(BRENVIK_SOUNDS_FROM_PROGRAM)));
  GameWindow window(std::move(sound));
  window.SetPinnedScale(options.PinnedScale);
  if (options.StartsGame()) {
    const auto level = options.Level ? LevelNamed(*options.Level) : std::nullopt;
    // The command line's clock is for this run, as its level is.
    if (options.ClockGiven) window.SetPendingTimeControl(options.Clock, /*remember=*/false);
    window.StartGameNow(options.Play.value_or(GameCommandLine::Side::White), level,
                        std::move(opponent));
  }
  // --window asks for a normal window for this run; else the mode the player last chose (F11).
  if (inWindow)
    window.ShowInWindow();
  else
    window.ShowCoveringScreen();
  // After the first frame, not to delay it: the engine programs on the machine are looked for,
  // with those the player added.
  new FirstPaintWatch(window.Board, [&window] { window.FindEngines(EngineCandidatesWithAdded()); });
  // After the window is on the screen: the icon is for the desktop's task lists, not the first
  // frame.
  QApplication::setWindowIcon(QIcon(WindowPicture("icon", {})));
  return QApplication::exec();
}
