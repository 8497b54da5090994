// THelpOverlay: the small panel over the board that lists the window's keys (F1).
//
// Contract:
// - It draws its rows, keys on the left in gold and what they do on the right, on the face of a
//   panel in the window's colours, under the heading KEYS. Rows are given once, at creation.
// - A click on it closes it (hides it); it takes no keyboard focus, so the keys keep working
//   while it is shown. The window opens and closes it otherwise.
#pragma once

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class THelpOverlay final : public QWidget {
 public:
  struct Row {
    QString Keys;
    QString Action;
  };

  THelpOverlay(QWidget* parent, const QRect& rect, std::vector<Row> rows);

  const std::vector<Row>& Rows() const { return rows_; }
  // The factor-1 height that holds a number of rows below the heading.
  static int HeightFor(int rows);
  // The window's factor: lettering, lines and spacing are the factor-1 ones times it.
  void SetScale(double factor);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<Row> rows_;
  double scale_ = 1;
};
