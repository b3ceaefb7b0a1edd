// The game's icon in the desktop's menus, launchers and window lists: a red
// slot machine with three reels showing a cherry, a seven and a bell, and
// its handle, on a transparent background. One drawing serves every size
// and the scalable picture.

#include "Paint.h"
#include "Pictures.h"

namespace tikirama::art {
namespace {

void DrawCherry(QPainter& p, QPointF at) {
  p.setPen(QPen(QColor(20, 120, 30), 0.5));
  p.setBrush(Qt::NoBrush);
  QPainterPath stems;
  stems.moveTo(at + QPointF(-1.0, 0.6));
  stems.quadTo(at + QPointF(-0.4, -1.6), at + QPointF(0.6, -2.4));
  stems.moveTo(at + QPointF(1.0, 0.9));
  stems.quadTo(at + QPointF(0.8, -1.2), at + QPointF(0.6, -2.4));
  p.drawPath(stems);
  FillOutlined(p, Ellipse(at + QPointF(-1.0, 1.0), 1.1, 1.1), QColor(220, 20, 30), 0.3, QColor(110, 0, 0));
  FillOutlined(p, Ellipse(at + QPointF(1.0, 1.3), 1.1, 1.1), QColor(220, 20, 30), 0.3, QColor(110, 0, 0));
}

void DrawSeven(QPainter& p, QPointF at) {
  const QPainterPath seven = Polygon({at + QPointF(-1.8, -2.6), at + QPointF(1.9, -2.6), at + QPointF(1.9, -1.6),
                                      at + QPointF(-0.2, 2.7), at + QPointF(-1.5, 2.7), at + QPointF(0.5, -1.3),
                                      at + QPointF(-1.8, -1.3)});
  FillOutlined(p, seven, QColor(225, 25, 35), 0.35, QColor(100, 0, 0));
}

void DrawBell(QPainter& p, QPointF at) {
  QPainterPath bell;
  bell.moveTo(at + QPointF(-2.0, 1.6));
  bell.quadTo(at + QPointF(-1.4, 1.0), at + QPointF(-1.4, -0.6));
  bell.quadTo(at + QPointF(-1.3, -2.4), at + QPointF(0, -2.4));
  bell.quadTo(at + QPointF(1.3, -2.4), at + QPointF(1.4, -0.6));
  bell.quadTo(at + QPointF(1.4, 1.0), at + QPointF(2.0, 1.6));
  bell.closeSubpath();
  FillOutlined(p, bell, QColor(255, 205, 0), 0.3, QColor(130, 80, 0));
  FillOutlined(p, Ellipse(at + QPointF(0, 2.0), 0.6, 0.5), QColor(255, 205, 0), 0.25, QColor(130, 80, 0));
}

}  // namespace

void DrawSlotMachineIcon(QPainter& p, double size) {
  Smooth(p);
  // The drawing below is laid out on a 32-unit square.
  p.scale(size / 32.0, size / 32.0);

  // The handle behind the cabinet's right side: a steel rod and a red knob.
  QPen rod(QColor(90, 90, 100), 1.6);
  rod.setCapStyle(Qt::RoundCap);
  p.setPen(rod);
  p.drawLine(QPointF(26, 19), QPointF(29.2, 19));
  p.drawLine(QPointF(29.2, 19), QPointF(29.2, 8));
  FillOutlined(p, Ellipse(QPointF(29.2, 6.6), 2.1, 2.1),
               Radial({29.2, 6.6}, 2.1, {28.5, 5.9}, {{0.0, QColor(255, 120, 120)}, {1.0, QColor(190, 0, 10)}}),
               0.4, QColor(90, 0, 0));

  // The cabinet with a gold crown on top.
  const QPainterPath crown = RoundRect(QRectF(6.5, 1.5, 17, 6), 2.5);
  FillOutlined(p, crown, Linear({0, 1.5}, {0, 7.5}, {{0.0, QColor(255, 235, 120)}, {1.0, QColor(220, 150, 0)}}), 0.6,
               QColor(110, 60, 0));
  const QPainterPath cabinet = RoundRect(QRectF(3.5, 5.5, 23, 25), 2.5);
  FillOutlined(p, cabinet, Linear({3.5, 0}, {26.5, 0}, {{0.0, QColor(235, 40, 50)}, {1.0, QColor(150, 10, 25)}}), 0.8,
               QColor(70, 0, 10));
  Gloss(p, cabinet, QRectF(4.5, 6, 21, 4), 90);

  // The reel window: three white reels in a dark frame.
  FillOutlined(p, RoundRect(QRectF(5.5, 10, 19, 10.5), 1.2), QColor(40, 20, 30), 0.5, QColor(20, 0, 10));
  for (int reel = 0; reel < 3; ++reel) {
    const QRectF face(6.6 + reel * 6.0, 11, 4.8, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Linear(face.topLeft(), face.bottomLeft(),
                      {{0.0, QColor(190, 190, 190)}, {0.5, QColor(255, 255, 255)}, {1.0, QColor(190, 190, 190)}}));
    p.drawRect(face);
  }
  DrawCherry(p, {9.0, 15.0});
  DrawSeven(p, {15.0, 15.2});
  DrawBell(p, {21.0, 15.2});
  // The pay line across the reels.
  p.setPen(QPen(QColor(255, 200, 0, 200), 0.5));
  p.drawLine(QPointF(6.0, 15.25), QPointF(24.0, 15.25));

  // The coin tray at the foot of the cabinet.
  FillOutlined(p, RoundRect(QRectF(8, 24, 14, 4), 1.0), QColor(50, 30, 35), 0.5, QColor(20, 0, 10));
  FillOutlined(p, Ellipse(QPointF(12.5, 26.3), 1.3, 0.8), QColor(255, 210, 40), 0.25, QColor(120, 80, 0));
  FillOutlined(p, Ellipse(QPointF(16.5, 26.6), 1.3, 0.8), QColor(255, 210, 40), 0.25, QColor(120, 80, 0));
}

QImage SlotMachineIcon(int size) {
  QImage picture(size, size, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  DrawSlotMachineIcon(p, size);
  return picture;
}

}  // namespace tikirama::art
