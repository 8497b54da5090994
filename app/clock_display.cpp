/*
 * Formats a time left as display text and as spoken words, and paints the clock from the state
 * last given to Show(). Show() compares the new text and flags with the stored ones and asks for a
 * repaint only on a difference; paintEvent() then reads only stored state. The accessible name
 * follows its own, coarser rhythm through ClockWords() and Rename().
 */
#include "app/clock_display.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "app/window_accessible.h"
#include "app/window_colours.h"

namespace {
constexpr double kWarningBelowMs = 10'000;
constexpr QColor kWarningRed(214, 40, 40);
constexpr QColor kWarningText(255, 120, 120);

QString TwoDigits(long long n) {
  return QString::number(n).rightJustified(2, '0');
}
}  // namespace

QString ClockText(double ms) {
  ms = std::max(ms, 0.0);
  if (ms < kWarningBelowMs) {
    // Tenths are cut, not rounded: 9,999 ms gives 99 tenths and "9.9", so the display never reads
    // 10.0 below the limit.
    const long long tenths = static_cast<long long>(ms / 100);
    return QString::number(tenths / 10) + "." + QString::number(tenths % 10);
  }
  const long long seconds = static_cast<long long>(ms / 1000);
  return QString::number(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

QString ClockWords(double ms) {
  // 294,500 ms gives 294 seconds, cut to 290, hence "4 MINUTES 50 SECONDS". An exact minute drops
  // the seconds part, and zero still gives "0 SECONDS".
  long long seconds = static_cast<long long>(std::max(ms, 0.0) / 1000);
  if (seconds >= 10) seconds -= seconds % 10;
  const long long minutes = seconds / 60;
  seconds %= 60;
  QString words;
  if (minutes > 0) words = QString::number(minutes) + (minutes == 1 ? " MINUTE" : " MINUTES");
  if (seconds > 0 || minutes == 0) {
    if (!words.isEmpty()) words += ' ';
    words += QString::number(seconds) + (seconds == 1 ? " SECOND" : " SECONDS");
  }
  return words;
}

TClockDisplay::TClockDisplay(QWidget* parent, const QRect& rect, bool white)
    : QWidget(parent), white_(white) {
  setGeometry(rect);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  SetAccessibleRole(this, QAccessible::StaticText);
  Rename();
}

void TClockDisplay::SetWhite(bool white) {
  if (white == white_) return;
  white_ = white;
  Rename();
  update();
}

void TClockDisplay::Show(double ms, bool running) {
  const QString text = ClockText(ms);
  const bool warning = ms < kWarningBelowMs;
  // Compared before ms_ is overwritten, since ms_ still holds the time behind the current name.
  // Rename() in turn needs the new ms_.
  const bool renamed = ClockWords(ms) != ClockWords(ms_);
  ms_ = ms;
  if (renamed) Rename();
  // text_ starts empty, so the first call gets past this test.
  if (text == text_ && running == running_ && warning == warning_) return;
  text_ = text;
  running_ = running;
  warning_ = warning;
  update();
}

void TClockDisplay::Rename() {
  setAccessibleName(QString(white_ ? "WHITE" : "BLACK") + " CLOCK " + ClockWords(ms_));
}

void TClockDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps a one-pixel outline, which is centred on its path, inside the
  // widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double h = height();
  // An idle clock in warning changes only its lettering; the red ground is for the running one.
  QColor ground = kPanelNavy, ink = warning_ ? kWarningText : kEntryText, edge = kIceBlue;
  if (running_) {
    ground = warning_ ? kWarningRed : kHeadingGold;
    ink = warning_ ? QColor(Qt::white) : kNavy;
    edge = ground;
  }
  painter.setPen(QPen(edge, std::max(1.0, h / 30)));
  painter.setBrush(ground);
  painter.drawRoundedRect(box, h / 6, h / 6);

  // The side: a disc in its colour, ringed so that either shows on either ground.
  const double d = h * 0.5;
  // At height 30 the disc is 15 across and starts 9 from the left, so the text gets the room from
  // 24 up to 9 short of the right edge.
  const QRectF disc(h * 0.3, (h - d) / 2, d, d);
  painter.setPen(QPen(white_ ? kNavy : kEntryText, std::max(1.0, h / 20)));
  painter.setBrush(white_ ? QColor(Qt::white) : QColor(Qt::black));
  painter.drawEllipse(disc);

  QFont font("Liberation Sans");
  // QFont accepts only pixel sizes above zero, hence the floor of 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(h * 0.7))));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRectF(disc.right(), 0, width() - disc.right() - h * 0.3, h),
                   Qt::AlignRight | Qt::AlignVCenter, text_);
}
