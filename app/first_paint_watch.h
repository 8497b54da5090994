// FirstPaintWatch: runs an action once, on the first paint of a widget (the widget is then on
// the screen), and deletes itself; it goes with the widget if that never paints.
#pragma once

#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>
#include <QWidget>

class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget* watched, std::function<void()> action)
      : QObject(watched), action_(std::move(action)) {
    watched->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      action_();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> action_;
};
