// Program start: the command line and the display are checked before Qt starts, so that --help,
// a mistake and a missing display are answered in one line (statuses 0, 2 and 1); then the
// application with its title, the game window and the event loop. Closing the window ends the
// program (and the board's engine with it); the exit status is the loop's, 0.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QIcon>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/game_window.h"
#include "app/picture_prefetch.h"
#include "app/remembered.h"

int main(int argc, char** argv) {
  const GameCommandLine options = ParseGameCommandLine({argv + 1, argv + argc});
  if (options.What == GameCommandLine::Action::Help) {
    std::fputs(GameUsageText().c_str(), stdout);
    return 0;
  }
  if (options.What == GameCommandLine::Action::Error) {
    std::fprintf(stderr, "brenvik: %s\n", options.Error.c_str());
    return 2;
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
  QApplication application(qtArgc, argv);
  guard.reset();
  // The first frame's pictures are decoded on a second thread while the window is built, in the
  // order the window takes them. Not before the application exists: Qt sets up where it finds its
  // image readers while the application object is made.
  Q_INIT_RESOURCE(window);
  const TPicturePrefetch pictures(
      {":/window/frame-white-at-bottom.png", ":/window/background.png", ":/window/sound-off.png",
       ":/window/level-marker.png", ":/window/show-boardlines.png", ":/window/two-players.png",
       ":/window/new-game-panel.png", ":/window/level-tick.png", ":/window/icon.png"});
  // The settings go to the user's configuration folder under brenvik/.
  QApplication::setOrganizationName("brenvik");
  QApplication::setApplicationName("brenvik");
  QApplication::setApplicationDisplayName("Brenvik");

  GameWindow window;
  QApplication::setWindowIcon(QIcon(WindowPixmap(":/window/icon.png")));
  window.SetPinnedScale(options.PinnedScale);
  // --window asks for a normal window for this run; else the mode the player last chose (F11).
  if (options.InWindow || LoadRememberedChoices().InWindow)
    window.ShowInWindow();
  else
    window.ShowCoveringScreen();
  return QApplication::exec();
}
