#include "MachineScreen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ClickAreas.h"
#include "QtPictures.h"

namespace tikirama {

namespace {
// The design pixel under a mouse position; the widget's logical pixels are
// the design pixels at every display density.
QPoint DesignPixel(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

MachineScreen::MachineScreen(QWidget* parent)
    : QWidget(parent), picture_(ScreenWidth, ScreenHeight, Colour{0, 0, 255}) {
  setFixedSize(ScreenWidth, ScreenHeight);
  // The picture covers every pixel, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void MachineScreen::Show(const QRegion& changed) {
  if (!changed.isEmpty()) repaint(changed);
}

void MachineScreen::Show(const Rect& changed) { Show(QRegion(ToQRect(changed))); }

void MachineScreen::paintEvent(QPaintEvent* event) {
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

void MachineScreen::mousePressEvent(QMouseEvent* event) {
  pressedArea_.reset();
  if (event->button() == Qt::LeftButton) pressedArea_ = Label1At(DesignPixel(*event));
  event->accept();
}

void MachineScreen::mouseReleaseEvent(QMouseEvent* event) {
  const auto pressed = pressedArea_;
  pressedArea_.reset();
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed) return;
  if (Label1At(DesignPixel(*event)) == pressed && AreaClicked) AreaClicked(*pressed);
}

}  // namespace tikirama
