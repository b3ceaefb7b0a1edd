#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <utility>

namespace tikirama::art {

// The window's background colour, which shows around every picture that is
// not rectangular.
inline const QColor WindowBlue{0, 0, 255};

// A new picture of the given size filled with one colour, in the 32-bit format
// every drawing of the generator uses.
QImage Canvas(int width, int height, QColor fill);

// A painter set up the way all of the game's art is drawn: smooth edges and
// smooth picture transforms.
void Smooth(QPainter& painter);

using ColourStops = std::initializer_list<std::pair<double, QColor>>;

QLinearGradient Linear(QPointF from, QPointF to, ColourStops stops);
QRadialGradient Radial(QPointF centre, double radius, QPointF focus, ColourStops stops);

// Fills a shape and strokes its outline, the way every symbol is drawn so that
// it stays readable at small sizes.
void FillOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill, double outline,
                  QColor ink = Qt::black);

// A soft white gloss over the upper part of a shape, as light from above
// falling on a lacquered or glass surface.
void Gloss(QPainter& painter, const QPainterPath& shape, QRectF highlight, int strength = 150);

// A light blur of a whole picture, used to make glows. The same picture always
// gives the same result.
QImage Blurred(const QImage& picture, int radius);

// A shape built from a closed polygon of points.
QPainterPath Polygon(std::initializer_list<QPointF> points);

QPainterPath Ellipse(QPointF centre, double rx, double ry);
QPainterPath RoundRect(QRectF rect, double radius);

// The colour a fraction t of the way from a to b.
QColor Mix(QColor a, QColor b, double t);

}  // namespace tikirama::art
