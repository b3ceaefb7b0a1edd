/*
 * Supplies the metal look of the drawings as two gradients and a small painted rivet. The
 * gradients are laid along an edge of the box passed in, so a shape shows the full run of tones
 * when it is drawn at that box's own coordinates.
 */
#include "Trim.h"

#include "Paint.h"

namespace tikirama::art {

QLinearGradient Chrome(QRectF box, bool vertical) {
  const QPointF end = vertical ? box.bottomLeft() : box.topRight();
  return Linear(box.topLeft(), end,
                {{0.0, QColor(250, 252, 255)}, {0.35, QColor(200, 206, 218)}, {0.5, QColor(120, 126, 140)},
                 {0.75, QColor(170, 176, 190)}, {1.0, QColor(80, 84, 96)}});
}

QLinearGradient Brass(QRectF box, bool vertical) {
  const QPointF end = vertical ? box.bottomLeft() : box.topRight();
  return Linear(box.topLeft(), end,
                {{0.0, QColor(255, 245, 180)}, {0.4, QColor(235, 180, 50)}, {0.7, QColor(170, 110, 20)},
                 {1.0, QColor(110, 65, 10)}});
}

void Rivet(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  painter.setPen(QPen(QColor(70, 40, 5), 0.8));
  // The highlight sits up and to the left of the centre: for a radius of 3 it is shifted by 1.2
  // each way.
  painter.setBrush(Radial(centre, radius * 1.3, centre - QPointF(radius * 0.4, radius * 0.4),
                          {{0.0, QColor(255, 250, 210)}, {0.45, QColor(230, 170, 40)}, {1.0, QColor(120, 70, 10)}}));
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

}  // namespace tikirama::art
