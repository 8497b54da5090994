#include "platform/drag_image.h"

#include <cmath>

#include <QPainter>

namespace {

// The widget that shows the image: it paints the image alone and leaves the rest unpainted, so
// the window and its other children show through.
class OverlayWidget : public QWidget {
 public:
  OverlayWidget(QWidget* window, const QImage& image) : QWidget(window), image_(image) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // Its logical size: an image made for the screen's pixel ratio is shown pixel for pixel.
    const QSizeF size = image.deviceIndependentSize();
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

// Repaints, before returning, the part of the window that a change of the overlay touched.
void RepaintNow(QWidget* overlay, const QRect& touched) {
  if (QWidget* window = overlay->parentWidget()) window->repaint(touched);
}

}  // namespace

TDragImage::~TDragImage() {
  delete overlay_.data();
}

void TDragImage::SetDragImage(int index, int hotX, int hotY) {
  image_ = index >= 0 && index < images_.Count() ? images_.Image(index) : QImage();
  hotSpot_ = QPoint(hotX, hotY);
  active_ = true;
}

void TDragImage::DragEnter(QWidget* window, int x, int y) {
  // A new widget each time: it carries the image selected now.
  if (overlay_) DragLeave(overlay_->parentWidget());
  overlay_ = new OverlayWidget(window, image_);
  overlay_->move(QPoint(x, y) - hotSpot_);
  overlay_->raise();
  SetShown(true);
}

void TDragImage::BeginDrag(QWidget* /*window*/) {
  // The overlay is already showing; the pointer is neither hidden nor captured by it.
}

void TDragImage::DragMove(int x, int y) {
  if (!overlay_) return;
  const QRect before = overlay_->geometry();
  overlay_->move(QPoint(x, y) - hotSpot_);
  if (overlay_->isVisible()) RepaintNow(overlay_, before.united(overlay_->geometry()));
  if (OnMoved) OnMoved(overlay_->pos());
}

void TDragImage::ShowDragImage() {
  if (overlay_) SetShown(true);
}

void TDragImage::HideDragImage() {
  if (overlay_) SetShown(false);
}

void TDragImage::EndDrag() {
  active_ = false;
}

void TDragImage::DragLeave(QWidget* /*window*/) {
  if (!overlay_) return;
  HideDragImage();
  delete overlay_.data();
}

void TDragImage::SetShown(bool shown) {
  if (overlay_->isVisible() == shown) return;
  overlay_->setVisible(shown);
  RepaintNow(overlay_, overlay_->geometry());
}
