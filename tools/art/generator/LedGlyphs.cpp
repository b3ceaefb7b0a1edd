#include "LedGlyphs.h"

#include <algorithm>
#include <array>

#include "Paint.h"

namespace tikirama::art {

namespace {

// Where a glyph's seven segments lie inside its cell.
struct SegmentBox {
  double left, right, top, bottom, thickness, gap;
};

// Segments a (top), b (upper right), c (lower right), d (bottom), e (lower
// left), f (upper left) and g (middle), as bevelled bars that meet at points.
std::array<QPainterPath, 7> Segments(const SegmentBox& box, double x0) {
  const double t = box.thickness, h = t / 2, g = box.gap;
  const double l = x0 + box.left, r = x0 + box.right, mid = (box.top + box.bottom) / 2;
  const auto across = [&](double y) {
    return Polygon({{l + h + g, y}, {l + t + g, y - h}, {r - t - g, y - h},
                    {r - h - g, y}, {r - t - g, y + h}, {l + t + g, y + h}});
  };
  const auto down = [&](double x, double y1, double y2) {
    return Polygon({{x, y1 + g}, {x + h, y1 + h + g}, {x + h, y2 - h - g},
                    {x, y2 - g}, {x - h, y2 - h - g}, {x - h, y1 + h + g}});
  };
  const double top = box.top + h, bottom = box.bottom - h;
  return {across(top),           down(r - h, top, mid),   down(r - h, mid, bottom),
          across(bottom),        down(l + h, mid, bottom), down(l + h, top, mid),
          across(mid)};
}

// Which segments each digit lights, a to g.
constexpr std::array<const char*, 10> Lit{"1111110", "0110000", "1101101", "1111001", "0110011",
                                          "1011011", "1011111", "1110000", "1111111", "1111011"};

struct GlyphStyle {
  int width;
  int cell;
  int height;
  SegmentBox box;
  QColor lit;
  QColor core;
  std::optional<QColor> unlit;
  int glowRadius;
  int glowAlpha;
  QRectF point;
  double pointRounding;
};

QImage Glyphs(const GlyphStyle& style) {
  const int width = style.width;
  QImage lit = Canvas(width, style.height, Qt::transparent);
  QImage dark = Canvas(width, style.height, Qt::transparent);
  {
    QPainter on(&lit);
    QPainter off(&dark);
    Smooth(on);
    Smooth(off);
    on.setPen(Qt::NoPen);
    off.setPen(Qt::NoPen);
    for (int cell = 0; cell <= 10; ++cell) {
      const auto segments = Segments(style.box, cell * style.cell);
      for (std::size_t s = 0; s < segments.size(); ++s) {
        const bool shines = cell < 10 && Lit[static_cast<std::size_t>(cell)][s] == '1';
        if (shines) {
          on.setBrush(style.lit);
          on.drawPath(segments[s]);
        } else if (style.unlit) {
          off.setBrush(*style.unlit);
          off.drawPath(segments[s]);
        }
      }
    }
    on.setBrush(style.lit);
    on.drawRoundedRect(style.point, style.pointRounding, style.pointRounding);
  }

  QImage sheet = Canvas(width, style.height, Qt::black);
  QPainter paint(&sheet);
  paint.drawImage(0, 0, dark);
  // A soft glow around the lit segments, as light bleeding from a real LED;
  // each cell glows on its own, so no glyph lights up its neighbour.
  paint.setOpacity(style.glowAlpha / 255.0);
  for (int x0 = 0; x0 < width; x0 += style.cell) {
    const QRect cell(x0, 0, std::min(style.cell, width - x0), style.height);
    paint.drawImage(cell.topLeft(), Blurred(lit.copy(cell), style.glowRadius));
  }
  paint.setOpacity(1.0);
  paint.drawImage(0, 0, lit);
  if (style.core != style.lit) {
    // A brighter core down the middle of each lit segment.
    QImage core = lit;
    QPainter tint(&core);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(core.rect(), style.core);
    tint.end();
    paint.setOpacity(0.45);
    paint.drawImage(0, 0, Blurred(core, 1));
  }
  paint.end();

  // Each glyph leaves its first and last column dark, so glyphs set side by
  // side never touch and a blank may be copied from one column further left.
  for (int cell = 0; cell < 11; ++cell) {
    for (int y = 0; y < sheet.height(); ++y) {
      sheet.setPixel(cell * style.cell, y, qRgb(0, 0, 0));
      sheet.setPixel(cell * style.cell + style.cell - 1, y, qRgb(0, 0, 0));
    }
  }
  return sheet.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage LargeLedGlyphs() {
  const GlyphStyle style{362, 32, 42, {4.5, 27.5, 3.5, 38.5, 5.0, 0.7}, QColor(255, 24, 16), QColor(255, 120, 90),
                   std::nullopt, 2, 150, QRectF(353.5, 34.0, 5.0, 5.0), 2.5};
  return Glyphs(style);
}

QImage SmallLedGlyphs(QColor lit, std::optional<QColor> unlit) {
  const GlyphStyle style{181, 16, 21, {2.0, 14.0, 1.5, 19.5, 2.3, 0.45}, lit, lit, unlit, 1, 90,
                   QRectF(177.0, 17.0, 3.0, 3.0), 0.8};
  return Glyphs(style);
}

}  // namespace tikirama::art
