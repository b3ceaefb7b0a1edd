#include "SymbolTile.h"

#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

#include "Lettering.h"
#include "Paint.h"

namespace tikirama::art {

QImage SymbolTile(SymbolDrawing draw, int size, QColor background) {
  QImage tile = Canvas(size, size, background);
  QPainter painter(&tile);
  Smooth(painter);
  painter.scale(size / 64.0, size / 64.0);
  const bool small = size < 64;
  draw(painter, Ink{small ? 2.7 : 2.1, small});
  return tile;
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
  return Radial(centre, radius * 1.25, centre - QPointF(radius * 0.45, radius * 0.5),
                {{0.0, Mix(base, Qt::white, 0.55)}, {0.35, base}, {1.0, base.darker(170)}});
}

QPainterPath Stroked(const QPainterPath& centreLine, double width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(centreLine).simplified();
}

void Ribbon(QPainter& painter, const Ink& ink, const QString& word, QColor cloth, QColor letters, double top) {
  const double h = 14.0, bottom = top + h;
  // The ribbon's tails fold back behind it on both sides.
  const QColor back = cloth.darker(160);
  Shape(painter, ink, Polygon({{2, top + 4}, {9, top + 4}, {9, bottom + 2.5}, {2, bottom + 2.5}, {5, top + 10}}),
        back);
  Shape(painter, ink, Polygon({{62, top + 4}, {55, top + 4}, {55, bottom + 2.5}, {62, bottom + 2.5}, {59, top + 10}}),
        back);
  QPainterPath band;
  band.moveTo(5, top);
  band.quadTo(32, top - 4, 59, top);
  band.lineTo(59, bottom);
  band.quadTo(32, bottom - 4, 5, bottom);
  band.closeSubpath();
  Shape(painter, ink, band,
        Linear({0, top}, {0, bottom}, {{0.0, cloth.lighter(140)}, {0.5, cloth}, {1.0, cloth.darker(140)}}));
  const QPainterPath text = CentredLettering(word, ink.small ? 14.5 : 12.5, {32, top + h / 2 - 1.0});
  FillOutlined(painter, text, letters, ink.small ? 0.0 : 1.6, Qt::black);
  if (!ink.small) FillOutlined(painter, text, letters, 0.0);
}

void Starburst(QPainter& painter, QPointF centre, double outer, double inner, int rays, QColor middle,
               QColor edge) {
  QPolygonF star;
  for (int k = 0; k < 2 * rays; ++k) {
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
  painter.setBrush(Radial(centre, radius, centre,
                          {{0.0, QColor(255, 255, 255, 240)}, {0.5, QColor(255, 255, 255, 160)},
                           {1.0, QColor(255, 255, 255, 0)}}));
  painter.drawEllipse(centre, radius, radius);
  painter.restore();
}

}  // namespace tikirama::art
