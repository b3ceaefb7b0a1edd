/*
 * Turns a symbol's drawing function into a finished tile, and holds the shared strokes, shadings
 * and ornaments such functions are composed of. SymbolPicture runs the drawing twice with the same
 * ink: first on a large probe, where Reach measures the pixels it touches, then on the real
 * picture through a transform that shrinks and shifts it inside the margin. A drawing must
 * therefore give the same result on each run and work in the 64-unit square, without resetting the
 * painter's transform.
 */
#include "SymbolTile.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Lettering.h"
#include "Paint.h"

namespace tikirama::art {

namespace {

// The box of symbol units a drawing really covers, found from its pixels: it
// is drawn four times larger than its reel tile with room on every side.
QRectF Reach(SymbolDrawing draw, const Ink& ink) {
  // The probe is 512 pixels square and covers units -32 to 96; anything drawn beyond that is not
  // measured.
  constexpr int Scale = 4, Room = 32;
  QImage probe = Canvas((64 + 2 * Room) * Scale, (64 + 2 * Room) * Scale, Qt::transparent);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&probe);
    Smooth(painter);
    painter.scale(Scale, Scale);
    painter.translate(Room, Room);
    draw(painter, ink);
  }
  // The limits start inside out so that the first covered pixel sets them all; right stays -1 if
  // nothing was drawn.
  int left = probe.width(), top = probe.height(), right = -1, bottom = -1;
  for (int y = 0; y < probe.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < probe.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // The last pixel counts in full, hence the + 1: columns 128 to 383 give a left edge of 0 and a
  // width of 64 units.
  return {double(left) / Scale - Room, double(top) / Scale - Room, double(right + 1 - left) / Scale,
          double(bottom + 1 - top) / Scale};
}

// Moves the span [from, from + length] by as little as keeps it inside
// [low, high]; a span as long as the room is centred in it.
double Shift(double from, double length, double low, double high) {
  // The result is an offset, not a position. Within 2 to 62, a span of 20 starting at 50 ends at
  // 70 and gives -8.
  if (length >= high - low) return (low + high - length) / 2 - from;
  if (from < low) return low - from;
  if (from + length > high) return high - (from + length);
  return 0;
}

}  // namespace

QImage SymbolPicture(SymbolDrawing draw, int size, double margin) {
  const bool small = size < 64;
  const Ink ink{small ? 2.7 : 2.1, small};
  const double unitsPerPixel = 64.0 / size;
  // The margin is given in pixels and needed in units: 1 pixel at size 32 is 2 units, leaving 2 to
  // 62.
  const double low = margin * unitsPerPixel, high = 64.0 - margin * unitsPerPixel;
  const QRectF reach = Reach(draw, ink);
  // One factor for both axes keeps the proportions, and the cap of 1 means a small symbol is never
  // enlarged. A reach 75 units wide in a room of 60 gives 0.8.
  const double fit = reach.isEmpty() ? 1.0
                                     : std::min({1.0, (high - low) / reach.width(), (high - low) / reach.height()});
  // The symbol shrinks about its own centre, then moves inside the margin.
  QTransform place;
  if (!reach.isEmpty()) {
    const QPointF centre = reach.center();
    const QRectF shrunk(centre - QPointF(reach.width(), reach.height()) * fit / 2,
                        QSizeF(reach.width(), reach.height()) * fit);
    // Qt applies these steps to a point from the last to the first: centre to the origin, shrink,
    // back again, then the shift worked out for the shrunk box.
    place.translate(Shift(shrunk.left(), shrunk.width(), low, high), Shift(shrunk.top(), shrunk.height(), low, high));
    place.translate(centre.x(), centre.y());
    place.scale(fit, fit);
    place.translate(-centre.x(), -centre.y());
  }
  QImage picture = Canvas(size, size, Qt::transparent);
  QPainter painter(&picture);
  Smooth(painter);
  painter.scale(1.0 / unitsPerPixel, 1.0 / unitsPerPixel);
  // Passing true combines the placement with the unit scale set above; otherwise it would replace
  // that scale.
  painter.setTransform(place, true);
  draw(painter, ink);
  return picture;
}

void Shape(QPainter& painter, const Ink& ink, const QPainterPath& shape, const QBrush& fill) {
  FillOutlined(painter, shape, fill, ink.line);
}

void Detail(QPainter& painter, const Ink& ink, const QPainterPath& line, QColor colour, double weight) {
  painter.save();
  QPen pen(colour, ink.line * weight);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
  painter.restore();
}

QBrush Shaded(QColor base, QRectF box) {
  return Linear(box.topLeft(), box.bottomRight(),
                {{0.0, base.lighter(135)}, {0.45, base}, {1.0, base.darker(150)}});
}

QBrush Bulb(QColor base, QPointF centre, double radius) {
  // The focus lies up and left of the centre, which puts the highlight there. The gradient's
  // radius exceeds the shape's, so the rim stops short of the darkest stop.
  return Radial(centre, radius * 1.25, centre - QPointF(radius * 0.45, radius * 0.5),
                {{0.0, Mix(base, Qt::white, 0.55)}, {0.35, base}, {1.0, base.darker(170)}});
}

QPainterPath Stroked(const QPainterPath& centreLine, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // Simplifying merges overlapping parts of the stroke, so that an outline drawn later does not
  // show lines inside the shape.
  return stroker.createStroke(centreLine).simplified();
}

void Ribbon(QPainter& painter, const Ink& ink, const QString& word, QColor cloth, QColor letters) {
  const double top = ink.small ? 38.0 : 44.0, h = ink.small ? 22.0 : 14.0, bottom = top + h;
  // The ribbon's tails fold back behind it on both sides.
  const QColor back = cloth.darker(160);
  Shape(painter, ink, Polygon({{2, top + 4}, {9, top + 4}, {9, bottom + 2.5}, {2, bottom + 2.5}, {5, top + 10}}),
        back);
  Shape(painter, ink, Polygon({{62, top + 4}, {55, top + 4}, {55, bottom + 2.5}, {62, bottom + 2.5}, {59, top + 10}}),
        back);
  QPainterPath band;
  band.moveTo(5, top);
  // A control point 4 units up lifts the middle of the curve by 2, which is why the word sits 1
  // unit above the band's middle.
  band.quadTo(32, top - 4, 59, top);
  band.lineTo(59, bottom);
  band.quadTo(32, bottom - 4, 5, bottom);
  band.closeSubpath();
  Shape(painter, ink, band,
        Linear({0, top}, {0, bottom}, {{0.0, cloth.lighter(140)}, {0.5, cloth}, {1.0, cloth.darker(140)}}));
  if (!ink.small) {
    const QPainterPath text = CentredLettering(word, 12.5, {32, top + h / 2 - 1.0});
    FillOutlined(painter, text, letters, 1.6, Qt::black);
    // The second fill covers the inner half of the black stroke, so the letters keep their full
    // weight inside a 0.8-unit rim.
    FillOutlined(painter, text, letters, 0.0);
    return;
  }
  // Letters about eight pixels high at 32 pixels, narrowed to fit the band.
  QPainterPath text = Lettering(word, 24.0, true);
  const QRectF box = text.boundingRect();
  // Only the width is squeezed, and only when needed: a word 92 units wide is halved to 46.
  const double narrow = std::min(1.0, 46.0 / box.width());
  QTransform fit;
  fit.translate(32, top + h / 2 - 1.0);
  fit.scale(narrow, 1.0);
  fit.translate(-box.center().x(), -box.center().y());
  FillOutlined(painter, fit.map(text), letters, 0.0);
}

void Starburst(QPainter& painter, QPointF centre, double outer, double inner, int rays, QColor middle,
               QColor edge) {
  QPolygonF star;
  for (int k = 0; k < 2 * rays; ++k) {
    // Points alternate between tip and valley, starting with a tip straight up because y grows
    // downwards. Twelve rays make 24 points, 15 degrees apart.
    const double angle = k * std::numbers::pi / rays - std::numbers::pi / 2;
    const double r = k % 2 == 0 ? outer : inner;
    star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Radial(centre, outer, centre, {{0.0, middle}, {0.6, middle}, {1.0, edge}}));
  painter.drawPolygon(star);
  painter.restore();
}

void Glint(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // The white fades to fully transparent at the radius, so the disc shows no edge.
  painter.setBrush(Radial(centre, radius, centre,
                          {{0.0, QColor(255, 255, 255, 240)}, {0.5, QColor(255, 255, 255, 160)},
                           {1.0, QColor(255, 255, 255, 0)}}));
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

}  // namespace tikirama::art
