#include "MachineWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "QtPictures.h"

namespace tikirama {

namespace {
MouseButton ButtonOf(const QMouseEvent& event) {
  return event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other;
}
}  // namespace

MachineWidget::MachineWidget(Machine& machine, QWidget* parent)
    : QWidget(parent),
      machine_(machine),
      picture_(machine.Screen()),
      shown_(picture_.Width(), picture_.Height(), picture_.Width(), picture_.Height()) {
  setFixedSize(picture_.Width(), picture_.Height());
  // The picture covers every pixel, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void MachineWidget::ShowAtSize(QSize size) {
  shown_ = ShownPicture(picture_.Width(), picture_.Height(), size.width(), size.height());
  setFixedSize(size);
  update();
}

void MachineWidget::Show(Rect changed) {
  if (shown_.Reduced()) changed = shown_.ShownArea(changed);
  if (!changed.Empty()) repaint(changed.x, changed.y, changed.w, changed.h);
}

void MachineWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage image = ImageOf(picture_.Pixels());
  if (shown_.Reduced()) {
    // The painter keeps to the region asked for, which the blending of
    // neighbouring pixels makes the same as in a repaint of everything.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  if (ratio <= 1.0) {
    for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), image, r);
    return;
  }
  // Enlarge by the next whole factor with nearest-neighbour sampling, so LED
  // segments and pixel art stay crisp; Qt then maps that onto the display.
  const int factor = static_cast<int>(std::ceil(ratio));
  for (const QRect& r : event->region()) {
    const QRect part = r.intersected(image.rect());
    if (part.isEmpty()) continue;
    QImage enlarged = image.copy(part).scaled(part.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(factor);
    painter.drawImage(part.topLeft(), enlarged);
  }
}

// The picture pixel under a mouse position: the widget's logical pixels are
// the picture's pixels at every display density unless it is shown reduced.
Point MachineWidget::PicturePixel(const QMouseEvent& event) const {
  const QPointF p = event.position();
  if (shown_.Reduced()) return shown_.PicturePixel(p.x(), p.y());
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

void MachineWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  machine_.Press(PicturePixel(*event), ButtonOf(*event));
}

void MachineWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  machine_.Release(PicturePixel(*event), ButtonOf(*event));
}

}  // namespace tikirama
