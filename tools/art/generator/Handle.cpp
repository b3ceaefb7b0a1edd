// The pull handle: a red ball on a straight chrome arm that ends in a pivot
// hub, joined to the cabinet's side by a short bar. The pull animation moves
// the top seventy rows of this picture down and springs back with the top
// ninety, which leaves copies of rows 75 to 89 down to row 210; so the arm
// runs straight down from the knob to row 210, and the hub and the bar lie
// in the rows below, which the animation never touches.

#include "Paint.h"
#include "Pictures.h"
#include "Trim.h"

namespace tikirama::art {

namespace {

constexpr QPointF Knob(80, 18);
constexpr double KnobRadius = 15;
constexpr double ArmX = 80;
constexpr QPointF Pivot(ArmX, 218);
constexpr double PivotRadius = 7;

// The arm is drawn as layered strokes, dark to bright, so it reads as a
// polished round rod lit from the left.
void Rod(QPainter& p, QPointF from, QPointF to) {
  QPainterPath arm;
  arm.moveTo(from);
  arm.lineTo(to);
  const struct { double width; QColor colour; QPointF shift; } layers[] = {
      {10.0, QColor(40, 42, 52), {0, 0}},
      {8.0, QColor(120, 126, 140), {0, 0}},
      {5.0, QColor(190, 196, 210), {-0.8, -0.4}},
      {2.0, QColor(250, 252, 255), {-1.6, -0.8}},
  };
  for (const auto& layer : layers) {
    QPen pen(layer.colour, layer.width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arm.translated(layer.shift));
  }
}

void Hub(QPainter& p) {
  p.setPen(QPen(QColor(40, 42, 52), 1.2));
  p.setBrush(Chrome({Pivot.x() - PivotRadius, Pivot.y() - PivotRadius, 2 * PivotRadius, 2 * PivotRadius}));
  p.drawEllipse(Pivot, PivotRadius, PivotRadius);
  p.setBrush(Radial(Pivot, PivotRadius * 0.6, Pivot - QPointF(2, 2),
                    {{0.0, QColor(255, 255, 255)}, {0.6, QColor(170, 176, 190)}, {1.0, QColor(90, 94, 108)}}));
  p.drawEllipse(Pivot, PivotRadius * 0.45, PivotRadius * 0.45);
}

void Ball(QPainter& p) {
  // The collar where the ball is screwed onto the arm.
  p.setPen(QPen(QColor(40, 42, 52), 1.0));
  p.setBrush(Chrome({ArmX - 7, 0, 14, 1}, false));
  p.drawRoundedRect(QRectF(ArmX - 7, 31, 14, 6), 2, 2);
  p.setPen(QPen(QColor(80, 0, 0), 1.2));
  p.setBrush(Radial(Knob, KnobRadius * 1.3, Knob - QPointF(5, 6),
                    {{0.0, QColor(255, 150, 140)}, {0.25, QColor(245, 30, 30)}, {0.8, QColor(160, 0, 0)},
                     {1.0, QColor(90, 0, 0)}}));
  p.drawEllipse(Knob, KnobRadius, KnobRadius);
  p.setPen(Qt::NoPen);
  p.setBrush(Radial(Knob - QPointF(5, 6), 5, Knob - QPointF(5, 6),
                    {{0.0, QColor(255, 255, 255, 240)}, {1.0, QColor(255, 255, 255, 0)}}));
  p.drawEllipse(Knob - QPointF(5, 6), 5, 4);
}

}  // namespace

QImage Handle() {
  QImage picture = Canvas(101, 226, WindowBlue);
  QPainter p(&picture);
  Smooth(p);
  Rod(p, {0, Pivot.y()}, Pivot);      // the bar into the cabinet
  Rod(p, {ArmX, 30}, {ArmX, Pivot.y()});  // the arm
  Hub(p);
  Ball(p);
  return picture;
}

QImage HandleEraser() { return Canvas(101, 72, WindowBlue); }

}  // namespace tikirama::art
