// The window icon: a palm tree on a sunny beach.

#include "Paint.h"
#include "Pictures.h"

namespace tikirama::art {

QImage Icon(int size) {
  QImage picture = Canvas(size, size, QColor(90, 180, 255));
  QPainter p(&picture);
  Smooth(p);
  // The drawing below is laid out on a 32-pixel square.
  p.scale(size / 32.0, size / 32.0);
  p.setPen(Qt::NoPen);
  p.setBrush(Linear({0, 0}, {0, 20}, {{0.0, QColor(40, 130, 240)}, {1.0, QColor(150, 215, 255)}}));
  p.drawRect(0, 0, 32, 20);
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(QPointF(25, 7), 4.5, 4.5);
  p.setBrush(QColor(0, 90, 220));
  // The sea overlaps the sky by one unit and reaches down to y = 25, behind the beach, so no gap
  // opens along the curved shore, whose middle rises to about y = 21.8.
  p.drawRect(QRectF(0, 19, 32, 6));
  p.setBrush(QColor(245, 210, 130));
  QPainterPath beach;
  beach.moveTo(0, 24);
  beach.quadTo(16, 19, 32, 25);
  beach.lineTo(32, 32);
  beach.lineTo(0, 32);
  beach.closeSubpath();
  p.drawPath(beach);

  QPainterPath trunk;
  trunk.moveTo(10, 28);
  trunk.quadTo(11, 16, 17, 9);
  QPen bark(QColor(120, 70, 20), 2.6);
  bark.setCapStyle(Qt::RoundCap);
  p.setPen(bark);
  p.setBrush(Qt::NoBrush);
  p.drawPath(trunk);

  p.setPen(QPen(QColor(10, 80, 10), 0.8));
  p.setBrush(QColor(30, 170, 40));
  // The same point as the end of the trunk's curve, so the fronds sprout from its top.
  const QPointF crown(17, 9);
  // Every frond is one leaf drawn along the x axis from the origin, then turned and moved to the
  // crown. As y grows downwards, negative angles point up: -60 leans up to the right, 25 droops to
  // the right.
  for (double angle : {-160.0, -120.0, -60.0, -15.0, 25.0, 150.0}) {
    QTransform t;
    t.translate(crown.x(), crown.y());
    t.rotate(angle);
    QPainterPath frond;
    frond.moveTo(0, 0);
    frond.quadTo(5, -3.5, 10.5, 2);
    frond.quadTo(5, 1, 0, 0);
    p.drawPath(t.map(frond));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(100, 55, 15));
  p.drawEllipse(QPointF(16, 10.5), 1.5, 1.5);
  p.drawEllipse(QPointF(18.5, 11), 1.5, 1.5);
  return picture;
}

}  // namespace tikirama::art
