// TClockDisplay: one side's clock beside the board, drawn by itself: a disc in the side's colour
// and the time left, "m:ss" from ten seconds up (90:00, never hours) and "s.t" below.
//
// Contract:
// - Show(ms, running) sets what it shows and repaints only when the text or the state changes.
//   The running clock is drawn gold with dark lettering; a clock below ten seconds turns red.
//   Lettering is 70 % of the element's height (21 px at the factor-1 height of 30), bold.
// - Screen readers read it as static text named "WHITE CLOCK 4 MINUTES 50 SECONDS": the time in
//   the name is rounded down to ten seconds from ten seconds up and to the second below, so the
//   name changes at most every ten seconds, then once a second.
// - It takes no input (clicks pass through it).
#pragma once

#include <QString>
#include <QWidget>

// The text a clock shows for a time left, in milliseconds (negative counts as 0).
QString ClockText(double ms);
// The time in the accessible name ("4 MINUTES 50 SECONDS", "9 SECONDS").
QString ClockWords(double ms);

class TClockDisplay final : public QWidget {
 public:
  TClockDisplay(QWidget* parent, const QRect& rect, bool white);

  bool White() const { return white_; }
  void SetWhite(bool white);
  void Show(double ms, bool running);
  const QString& Text() const { return text_; }
  bool Running() const { return running_; }
  bool Warning() const { return warning_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Rename();
  bool white_;
  QString text_;
  double ms_ = 0;
  bool running_ = false;
  bool warning_ = false;
};
