// The window as a normal, movable window with a title bar (the --window choice) instead of the
// borderless window covering the screen.
#include <QEvent>
#include <QObject>

#include "app/centring.h"
#include "app/game_window.h"

namespace {

// Keeps the central panel centred in the window whenever the player resizes it.
class PanelCentring final : public QObject {
 public:
  PanelCentring(QWidget* window, QWidget* panel) : QObject(window), panel_(panel) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const QSize room = static_cast<QWidget*>(watched)->size() - panel_->size();
      panel_->move(room.width() / 2, room.height() / 2);
    }
    return false;
  }

 private:
  QWidget* panel_;
};

}  // namespace

void GameWindow::ShowInWindow() {
  // Called once, before the window is first shown (changing the flags of a shown window hides
  // it).
  setWindowFlags(Qt::Window);
  setMinimumSize(kCentralPanelSize);
  resize(kCentralPanelSize);
  CentralPanel->move(0, 0);
  installEventFilter(new PanelCentring(this, CentralPanel));
  show();
}
