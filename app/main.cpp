// Program start: the application with its title, the game window, the event loop. Closing the
// window ends the program (and the board's engine with it); the exit status is the loop's, 0.
#include <QApplication>
#include <QIcon>

#include "app/game_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The settings go to the user's configuration folder under brenvik/.
  QApplication::setOrganizationName("brenvik");
  QApplication::setApplicationName("brenvik");
  QApplication::setApplicationDisplayName("Brenvik");
  QApplication::setWindowIcon(QIcon(":/window/icon.png"));

  GameWindow window;
  window.ShowCoveringScreen();
  return QApplication::exec();
}
