// The title plate beside the machine: "Tikirama Slots" on a brass-framed red
// lacquer plaque, lit from behind by a tropical sunburst.

#include <cmath>
#include <numbers>

#include "Lettering.h"
#include "Paint.h"
#include "Pictures.h"
#include "Trim.h"

namespace tikirama::art {

// The layers go on back to front, so a later one covers what lies under it. The main program
// compares the drawn size with the one listed for the picture, so the canvas size must change
// together with that entry.
QImage TitlePlate() {
  QImage picture = Canvas(200, 128, WindowBlue);
  QPainter p(&picture);
  Smooth(p);

  // The plate ends at x 197 and y 124, so its shadow, moved by 2 and 3, ends at 199 and 127 and
  // still fits the 200 x 128 canvas.
  const QRectF plate(3, 4, 194, 120);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 60, 140));
  p.drawRoundedRect(plate.translated(2, 3), 14, 14);
  p.setBrush(Brass(plate));
  p.drawRoundedRect(plate, 14, 14);
  const QRectF face = plate.adjusted(5, 5, -5, -5);
  const QPainterPath facePath = RoundRect(face, 10);
  p.setBrush(Radial({100, 50}, 110, {100, 40}, {{0.0, QColor(225, 40, 40)}, {0.6, QColor(160, 10, 20)},
                                                {1.0, QColor(80, 0, 8)}}));
  p.drawPath(facePath);

  // Sun rays fanning out from behind the name.
  p.save();
  // The rays are 160 long while the farthest corner of the face is about 110 from the sun, so
  // without the clip they would run over the brass frame. The restore below lifts the clip again.
  p.setClipPath(facePath);
  const QPointF sun(100, 58);
  for (int k = 0; k < 24; ++k) {
    // Each ray starts 15 degrees after the last and is 7.5 degrees wide, which leaves gaps as wide
    // as the rays.
    const double a = k * std::numbers::pi / 12, b = a + std::numbers::pi / 24;
    p.setBrush(QColor(255, 190, 60, 45));
    p.drawPolygon(QPolygonF({sun, sun + QPointF(160 * std::cos(a), 160 * std::sin(a)),
                             sun + QPointF(160 * std::cos(b), 160 * std::sin(b))}));
  }
  p.restore();
  p.setPen(QPen(QColor(255, 230, 160, 120), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(RoundRect(face.adjusted(2, 2, -2, -2), 8));

  // The name, in gold with a dark rim and a drop shadow.
  const QPainterPath name = CentredLettering(QStringLiteral("Tikirama"), 40, {100, 48});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 0, 0, 170));
  p.drawPath(name.translated(2, 3));
  // The pen is centred on the outline, so 2 of its 4 pixels lie outside the letters; the gold fill
  // drawn afterwards covers the inner half.
  QPen rim(QColor(70, 25, 0), 4.0);
  rim.setJoinStyle(Qt::RoundJoin);
  p.setPen(rim);
  p.drawPath(name);
  p.setPen(Qt::NoPen);
  const QRectF box = name.boundingRect();
  p.setBrush(Linear(box.topLeft(), box.bottomLeft(), {{0.0, QColor(255, 255, 200)}, {0.45, QColor(255, 215, 40)},
                                                      {0.55, QColor(240, 160, 10)}, {1.0, QColor(255, 200, 60)}}));
  p.drawPath(name);

  // "SLOTS" on a dark ribbon below.
  const QRectF band(34, 78, 132, 30);
  p.setPen(QPen(QBrush(Brass(band)), 2.0));
  p.setBrush(Linear(band.topLeft(), band.bottomLeft(), {{0.0, QColor(40, 30, 50)}, {1.0, QColor(5, 5, 12)}}));
  p.drawRoundedRect(band, 6, 6);
  QPainterPath slotsWord;
  const QString letters = QStringLiteral("SLOTS");
  // Placing the letters singly fixes their spacing: the centres run 56, 78, 100, 122, 144, with
  // the O on the middle of the band.
  for (int k = 0; k < letters.size(); ++k)
    slotsWord.addPath(CentredLettering(letters.mid(k, 1), 22, {56.0 + k * 22.0, band.center().y()}));
  p.setPen(QPen(QColor(0, 120, 200), 3.0));
  p.drawPath(slotsWord);
  p.setPen(Qt::NoPen);
  p.setBrush(Linear({0, band.top()}, {0, band.bottom()}, {{0.0, Qt::white}, {1.0, QColor(150, 230, 255)}}));
  p.drawPath(slotsWord);

  for (const QPointF r : {QPointF(14, 16), QPointF(186, 16), QPointF(14, 112), QPointF(186, 112)}) Rivet(p, r, 3);
  return picture;
}

}  // namespace tikirama::art
