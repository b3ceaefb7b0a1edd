#include "MachineWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "QtPictures.h"

namespace tikirama {

namespace {
// The picture pixel under a mouse position; the widget's logical pixels are
// the picture's pixels at every display density.
Point PicturePixel(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

MachineWidget::MachineWidget(const Surface& picture, std::function<void(Point)> clicked, QWidget* parent)
    : QWidget(parent), picture_(picture), clicked_(std::move(clicked)) {
  setFixedSize(picture.Width(), picture.Height());
  // The picture covers every pixel, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void MachineWidget::Show(Rect changed) {
  if (!changed.Empty()) repaint(changed.x, changed.y, changed.w, changed.h);
}

void MachineWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage image = ImageOf(picture_.Pixels());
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

void MachineWidget::mousePressEvent(QMouseEvent* event) {
  pressedArea_.reset();
  if (event->button() == Qt::LeftButton) pressedArea_ = ClickAreaAt(PicturePixel(*event));
  event->accept();
}

void MachineWidget::mouseReleaseEvent(QMouseEvent* event) {
  const auto pressed = pressedArea_;
  pressedArea_.reset();
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed) return;
  const Point at = PicturePixel(*event);
  if (ClickAreaAt(at) == pressed && clicked_) clicked_(at);
}

}  // namespace tikirama
