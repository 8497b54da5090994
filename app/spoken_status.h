// TSpokenStatus: the window's one status object for screen readers. Each message the window has
// for a player who cannot see the screen (the computer's move in words, a result, an error, the
// whose-move line) becomes its accessible name, and every Say() sends a name change, which screen
// readers read out: Qt has no announcement of its own.
//
// Contract:
// - It draws nothing and takes no input; it lies over the whose-move line.
// - Say() keeps the text; the name-change event is sent only while a screen reader listens, so
//   with none it costs a string copy. Saying the same text again sends the event again.
#pragma once

#include <QString>
#include <QWidget>

class TSpokenStatus final : public QWidget {
  Q_OBJECT

 public:
  TSpokenStatus(QWidget* parent, const QRect& rect);

  const QString& Text() const { return text_; }
  void Say(const QString& text);

 private:
  QString text_;
};
