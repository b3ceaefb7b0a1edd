// The jackpot beacon: a red glass dome on a chrome socket. Its lit pictures
// put a bright band on one side or the other, so showing them in turn makes
// the lamp seem to revolve.

#include "Paint.h"
#include "Pictures.h"
#include "Trim.h"

namespace tikirama::art {

QImage Beacon(int lamp) {
  QImage picture = Canvas(32, 41, WindowBlue);
  QPainter p(&picture);
  Smooth(p);
  const bool lit = lamp != 0;

  QPainterPath dome;
  dome.moveTo(6, 34);
  dome.lineTo(6, 15);
  dome.arcTo(QRectF(6, 4, 20, 20), 180, -180);
  dome.lineTo(26, 34);
  dome.closeSubpath();

  if (lit) {
    // The lamp's light spilling round the glass.
    p.setPen(Qt::NoPen);
    const QPointF glow(lamp == 1 ? 11 : 21, 19);
    p.setBrush(Radial(glow, 16, glow, {{0.0, QColor(255, 80, 40, 200)}, {0.7, QColor(255, 40, 20, 90)},
                                               {1.0, QColor(255, 0, 0, 0)}}));
    p.drawEllipse(glow, 16, 17);
  }
  p.setPen(QPen(lit ? QColor(120, 0, 0) : QColor(40, 0, 0), 1.0));
  // Lit, the glass glows brightest on the side the reflector faces.
  const bool left = lamp == 1;
  const QColor near(255, 70, 40), far(150, 0, 0);
  p.setBrush(lit ? Linear({6, 0}, {26, 0}, {{0.0, left ? near : far}, {1.0, left ? far : near}})
                 : Linear({6, 0}, {26, 0}, {{0.0, QColor(60, 0, 0)}, {0.35, QColor(130, 10, 12)},
                                            {1.0, QColor(45, 0, 0)}}));
  p.drawPath(dome);
  p.save();
  p.setClipPath(dome);
  if (lit) {
    // The bright band of the revolving reflector behind the glass.
    const double x = left ? 10.5 : 21.5;
    p.setPen(Qt::NoPen);
    p.setBrush(Linear({x - 6, 0}, {x + 6, 0}, {{0.0, QColor(255, 200, 120, 0)}, {0.5, QColor(255, 250, 220)},
                                              {1.0, QColor(255, 200, 120, 0)}}));
    p.drawRect(QRectF(x - 6, 0, 12, 41));
  }
  // Ridges moulded into the glass.
  p.setPen(QPen(QColor(0, 0, 0, 50), 1.0));
  for (double y : {14.5, 21.5, 28.5}) p.drawLine(QPointF(6, y), QPointF(26, y));
  p.restore();
  Gloss(p, dome, {8, 5, 7, 24}, lit ? 90 : 110);

  // The chrome cap and socket.
  p.setPen(QPen(QColor(40, 42, 52), 1.0));
  p.setBrush(Chrome({13, 1, 6, 4}));
  p.drawRoundedRect(QRectF(13.5, 1.5, 5, 3.5), 1.5, 1.5);
  p.setBrush(Chrome({3, 33, 26, 8}));
  p.drawPath(Polygon({{5, 33.5}, {27, 33.5}, {29.5, 40.5}, {2.5, 40.5}}));
  p.setPen(QPen(QColor(255, 255, 255, 180), 1.0));
  p.drawLine(QPointF(6, 35), QPointF(26, 35));
  return picture;
}

}  // namespace tikirama::art
