// The windowless control: when the platform asks it to paint, and what reaches the screen.
#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/graphic_control.h"

namespace {

// Counts how often it is asked to paint and fills its whole area with red, so a test can tell a
// new Paint from a mere repeat of the backing image.
class CountingControl : public TGraphicControl {
 public:
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas().BrushColor = 0x0000FF;
    Canvas().FillRect(0, 0, Width(), Height());
    Flush();
  }
};

TEST(GraphicControl, PaintsWhenFirstShownAndAfterEachResizeOnly) {
  CountingControl control;
  control.resize(30, 20);
  control.show();
  QApplication::processEvents();
  EXPECT_EQ(control.paints, 1);
  EXPECT_EQ(control.BackingImage().size(), QSize(30, 20));
  // The far corner of a 30 x 20 image, so the fill reached its full size.
  EXPECT_EQ(control.BackingImage().pixel(29, 19), 0xFFFF0000);

  // A plain update shows the backing image again without calling Paint; Invalidate, below, does
  // call it.
  control.update();
  QApplication::processEvents();
  EXPECT_EQ(control.paints, 1);

  control.SetWidth(40);
  QApplication::processEvents();
  EXPECT_EQ(control.paints, 2);
  EXPECT_EQ(control.BackingImage().size(), QSize(40, 20));

  control.Invalidate();
  QApplication::processEvents();
  EXPECT_EQ(control.paints, 3);
}

TEST(GraphicControl, TheScreenShowsTheBackingImage) {
  CountingControl control;
  control.resize(10, 10);
  control.show();
  QApplication::processEvents();
  control.Canvas().BrushColor = 0x00FF00;  // green
  control.Canvas().FillRect(2, 2, 4, 4);
  control.FlushNow();
  const QImage shown = control.grab().toImage();
  EXPECT_EQ(shown.pixel(3, 3), 0xFF00FF00);
  // Still red from Paint, while (3,3) is green: the grab shows the later drawing and does not
  // paint over it.
  EXPECT_EQ(shown.pixel(5, 5), 0xFFFF0000);
}

}  // namespace
