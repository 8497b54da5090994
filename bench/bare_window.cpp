// The floor of the start-up race in bench/startup.sh: the lightest Qt 6 window of the game's
// shape. Frameless and full screen, the 800 x 600 background picture centred in it and an empty
// list widget where the move list goes; no board, no engine, no sound. Whatever the game takes
// beyond this window's start is the game's own.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setWindowTitle("Bare window");
  QPalette navy = window.palette();
  navy.setColor(QPalette::Window, QColor(0, 6, 34));
  window.setPalette(navy);
  window.setAutoFillBackground(true);

  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  QWidget* panel = new QWidget(&window);
  panel->setGeometry(screen.width() / 2 - 400, screen.height() / 2 - 301, 800, 600);
  QLabel* background = new QLabel(panel);
  background->setGeometry(0, 0, 800, 600);
  background->setPixmap(QPixmap(":/bare/background.png"));
  QListWidget* list = new QListWidget(panel);
  list->setGeometry(667, 162, 124, 349);
  list->setFrameShape(QFrame::NoFrame);

  // Without a window manager only the geometry takes effect; with one, full screen does.
  window.setGeometry(QRect(QPoint(0, 0), screen));
  window.showFullScreen();
  return QApplication::exec();
}
