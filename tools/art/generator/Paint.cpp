/*
 * Supplies the drawing steps the pictures are built from: blank canvases, gradients, outlined
 * shapes, gloss, blur and colour mixing. The shape builders only return paths, which FillOutlined
 * paints or Gloss uses as a clip. Those two restore the painter's pen, brush and clip before they
 * return, while Smooth leaves its hints switched on for everything drawn afterwards.
 */
#include "Paint.h"

#include <algorithm>

namespace tikirama::art {

QImage Canvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QLinearGradient Linear(QPointF from, QPointF to, ColourStops stops) {
  QLinearGradient gradient(from, to);
  for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
  return gradient;
}

QRadialGradient Radial(QPointF centre, double radius, QPointF focus, ColourStops stops) {
  QRadialGradient gradient(centre, radius, focus);
  for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
  return gradient;
}

void FillOutlined(QPainter& painter, const QPainterPath& shape, const QBrush& fill, double outline,
                  QColor ink) {
  painter.save();
  painter.setBrush(fill);
  // A Qt pen of width zero still draws a hairline, so no outline needs NoPen. A real outline
  // straddles the path: a width of 2 adds 1 unit outside the shape.
  if (outline > 0) {
    QPen pen(ink, outline);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
  } else {
    painter.setPen(Qt::NoPen);
  }
  painter.drawPath(shape);
  painter.restore();
}

void Gloss(QPainter& painter, const QPainterPath& shape, QRectF highlight, int strength) {
  painter.save();
  // Intersecting keeps a clip the caller has already set, instead of replacing it.
  painter.setClipPath(shape, Qt::IntersectClip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Linear(highlight.topLeft(), highlight.bottomLeft(),
                          {{0.0, QColor(255, 255, 255, strength)}, {1.0, QColor(255, 255, 255, 0)}}));
  painter.drawEllipse(highlight);
  painter.restore();
}

namespace {
// One pass of a box blur along rows (or, on a transposed picture, columns).
QImage BlurRows(const QImage& source, int radius) {
  QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
  const int w = source.width();
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = 0; x < w; ++x) {
      int a = 0, r = 0, g = 0, b = 0;
      for (int k = -radius; k <= radius; ++k) {
        // Past either end the edge pixel is repeated, so the divisor stays the same: at x = 0 with
        // radius 2 the columns read are 0, 0, 0, 1, 2.
        const QRgb p = in[std::clamp(x + k, 0, w - 1)];
        a += qAlpha(p);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
      }
      const int n = 2 * radius + 1;
      // The channels are premultiplied, so transparent pixels add no colour of their own to the
      // average, and no channel can end up above alpha.
      out[x] = qRgba(r / n, g / n, b / n, a / n);
    }
  }
  return target;
}

QImage Transposed(const QImage& source) {
  QImage target(source.height(), source.width(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) target.setPixel(y, x, source.pixel(x, y));
  return target;
}
}  // namespace

QImage Blurred(const QImage& picture, int radius) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int pass = 0; pass < 2; ++pass) {
    // Blurring rows, turning the picture, blurring again and turning back covers both axes. The
    // two turns must stay paired to keep width and height in place. Two passes spread a pixel up
    // to twice the radius.
    image = Transposed(BlurRows(Transposed(BlurRows(image, radius)), radius));
  }
  return image;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  QPolygonF polygon;
  for (const QPointF& point : points) polygon << point;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath RoundRect(QRectF rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QColor Mix(QColor a, QColor b, double t) {
  // Adding 0.5 before the cast rounds to the nearest value: 0 to 255 at t = 0.55 gives 140.75, cut
  // to 140. Keep t within 0 to 1, or a channel can leave its range.
  const auto lerp = [t](int u, int v) { return static_cast<int>(u + (v - u) * t + 0.5); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

}  // namespace tikirama::art
