#include "MachineWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "QtPictures.h"

namespace tikirama {

namespace {
// The picture pixel under a mouse position; the widget's logical pixels are
// the picture's pixels at every display density.
Point PicturePixel(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

MouseButton ButtonOf(const QMouseEvent& event) {
  return event.button() == Qt::LeftButton ? MouseButton::Left : MouseButton::Other;
}
}  // namespace

MachineWidget::MachineWidget(Machine& machine, QWidget* parent)
    : QWidget(parent), machine_(machine), picture_(machine.Screen()) {
  setFixedSize(picture_.Width(), picture_.Height());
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
  event->accept();
  machine_.Press(PicturePixel(*event), ButtonOf(*event));
}

void MachineWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  machine_.Release(PicturePixel(*event), ButtonOf(*event));
}

}  // namespace tikirama
