/*
 * Keeps each message and then raises a name change, in that order, so that Text() already gives
 * the new message during the event.
 */
#include "app/spoken_status.h"

#include <QAccessible>

TSpokenStatus::TSpokenStatus(QWidget* parent, const QRect& rect) : QWidget(parent) {
  setGeometry(rect);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void TSpokenStatus::Say(const QString& text) {
  text_ = text;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
