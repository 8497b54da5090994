// TActiveArea: a transparent rectangle that takes the mouse clicks inside it.
//
// Contract:
// - It draws nothing: whatever lies below it shows through.
// - A left-button press inside it is taken (siblings below it never see it); releasing the
//   button inside it emits clicked(). With no receiver it only shields what lies below.
// - The mouse pointer keeps the parent's shape (the ordinary arrow).
#pragma once

#include <QWidget>

class TActiveArea final : public QWidget {
  Q_OBJECT

 public:
  TActiveArea(QWidget* parent, const QRect& rect);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
