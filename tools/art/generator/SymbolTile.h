#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <array>

namespace tikirama::art {

// How a symbol is being drawn. Every symbol is drawn in a square of 64 units;
// the reel tiles show it at one pixel a unit, the payoff table at half a pixel.
// Outlines are thicker in units at the small size so that they stay crisp
// lines of more than a pixel there, and fine details are left out.
struct Ink {
  double line;
  bool small;
};

using SymbolDrawing = void (*)(QPainter&, const Ink&);
using ThemeSymbols = std::array<SymbolDrawing, 8>;

// One symbol drawn as a size x size picture on a transparent ground. A symbol
// that would reach closer than `margin` pixels to an edge is shrunk and moved
// until it keeps that margin on every side, so no tile cuts its symbol off.
QImage SymbolPicture(SymbolDrawing draw, int size, double margin);

// A shape filled and outlined in black with the symbol's outline width.
void Shape(QPainter& painter, const Ink& ink, const QPainterPath& shape, const QBrush& fill);

// A thin dark line for inner details (stripes, seams, creases).
void Detail(QPainter& painter, const Ink& ink, const QPainterPath& line, QColor colour = Qt::black,
            double weight = 0.6);

// A colour lit from the upper left across a box: lighter there, darker at the
// lower right, which gives every symbol some roundness.
QBrush Shaded(QColor base, QRectF box);

// A round shape lit from the upper left: a radial highlight.
QBrush Bulb(QColor base, QPointF centre, double radius);

// A fat stroke around a centre line, as a shape that can be filled and
// outlined: tentacles, trunks, legs, stems.
QPainterPath Stroked(const QPainterPath& centreLine, double width);

// A ribbon across the lower part of the tile with a word on it, as on every
// wild and bonus symbol. At the payoff table's size the ribbon is deeper and
// its word is set large and condensed, so that it stays readable at 32 pixels.
void Ribbon(QPainter& painter, const Ink& ink, const QString& word, QColor cloth, QColor letters);

// A burst of rays behind a wild or bonus symbol.
void Starburst(QPainter& painter, QPointF centre, double outer, double inner, int rays, QColor middle,
               QColor edge);

// A small white glint on a glossy surface.
void Glint(QPainter& painter, QPointF centre, double radius);

ThemeSymbols TropicalSymbols();
ThemeSymbols CoralSymbols();
ThemeSymbols SafariSymbols();

}  // namespace tikirama::art
