// TResultBanner: the strip over the board that names how the game ended.
//
// Contract:
// - It shows its text in white capitals of at least kMinimumTextHeight pixels on a dark strip with
//   a gold edge, centred; the text's size shrinks from kLargestTextHeight only as far as the
//   strip's width needs (all of these times the window's factor, SetScale).
// - It never takes the mouse (clicks reach the board below) nor the keyboard focus.
// - SetText only changes what it shows; the window decides when it is shown. Screen readers read
//   the text as its accessible name.
#pragma once

#include <QString>
#include <QWidget>

class TResultBanner final : public QWidget {
 public:
  static constexpr int kMinimumTextHeight = 20;
  static constexpr int kLargestTextHeight = 26;

  TResultBanner(QWidget* parent, const QRect& rect);

  void SetText(const QString& text);
  // The window's factor: the text's heights, the margins and the edge are the factor-1 ones
  // times it.
  void SetScale(double factor);
  const QString& Text() const { return text_; }
  // The pixel size the text is drawn at.
  int TextHeight() const { return textHeight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  int textHeight_ = kLargestTextHeight;
  double scale_ = 1;
};
