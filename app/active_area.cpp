/*
 * Turns mouse and key input over a painted entry into the clicked() and stepped() signals. Return,
 * Enter and Space go through Press(), while a mouse release emits clicked() itself. SetName() and
 * SetChecked() store the value first and only then send an accessibility event, so a listener that
 * asks back reads the new value.
 */
#include "app/active_area.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "app/focus_frame.h"

TActiveArea::TActiveArea(QWidget* parent, const QRect& rect, const QString& name)
    : QWidget(parent), name_(name) {
  setGeometry(rect);
  setFocusPolicy(Qt::TabFocus);
}

void TActiveArea::SetName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TActiveArea::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (!QAccessible::isActive()) return;
  // This state is a mask of what changed, not the new value: its checked bit is set for unticking
  // too.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void TActiveArea::SetFocusable(bool focusable) {
  setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void TActiveArea::Press() {
  if (isEnabled() && isVisible()) emit clicked();
}

void TActiveArea::mousePressEvent(QMouseEvent* event) {
  // An ignored press would travel on to the parent. Taking it also brings the matching release
  // here, even from outside, hence the rect() test below.
  event->accept();
}

void TActiveArea::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

void TActiveArea::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     event->key() == Qt::Key_Space;
  // The keypad's Enter carries KeypadModifier, so that bit is masked out. A held key presses once.
  if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      !event->isAutoRepeat()) {
    event->accept();
    Press();
    return;
  }
  const bool step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
  // Auto-repeat is let through here, so a held arrow keeps stepping.
  if (stepKeys_ && step && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    event->accept();
    if (isEnabled() && isVisible()) emit stepped(event->key() == Qt::Key_Left ? -1 : 1);
    return;
  }
  QWidget::keyPressEvent(event);
}

void TActiveArea::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  // As thick as the window's thin rules at its factor: the areas grow with it.
  const int edge = std::max(1, std::min(width(), height()) / 14);
  QPainter painter(this);
  DrawFocusFrame(painter, rect(), edge);
}
