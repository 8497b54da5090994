// Program start: the application with its title, the window Form1, the event loop. Closing the
// window ends the program (and the board's engine with it); the exit status is the loop's, 0.
#include <QApplication>
#include <QIcon>

#include "app/chess_prg.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("brenvik");
  QApplication::setApplicationDisplayName("Brenvik");
  QApplication::setWindowIcon(QIcon(":/window/icon.png"));

  TForm1 Form1;
  Form1.ShowCoveringScreen();
  return QApplication::exec();
}
