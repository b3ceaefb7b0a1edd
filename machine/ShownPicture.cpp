/*
 * Converts between the picture's own pixels and the shown ones, with a rounding chosen for each
 * use: down for a position, outwards for a changed area, to the nearest for controls and fonts.
 * FitPicture picks the shown size that these conversions then work with.
 */
#include "ShownPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tikirama {

namespace {

// v * to / from, rounded down, up or to the nearest; v is never negative.
std::int64_t ScaledDown(std::int64_t v, int to, int from) { return v * to / from; }
// Adding from - 1 lifts any remainder to the next whole: 16 * 300 / 600 gives 8, 17 gives 9.
std::int64_t ScaledUp(std::int64_t v, int to, int from) { return (v * to + from - 1) / from; }
int ScaledNearest(int v, int to, int from) { return static_cast<int>(std::lround(static_cast<double>(v) * to / from)); }

}  // namespace

// The floor matters for negative positions: a plain cast would turn -0.4 into 0, a pixel inside
// the picture.
Point ShownPicture::PicturePixel(double x, double y) const {
  return {static_cast<int>(std::floor(x * width_ / shownWidth_)),
          static_cast<int>(std::floor(y * height_ / shownHeight_))};
}

Rect ShownPicture::ShownArea(const Rect& changed) const {
  if (changed.Empty()) return {};
  const Rect grown =
      Rect{changed.x - 1, changed.y - 1, changed.w + 2, changed.h + 2}.Intersected({0, 0, width_, height_});
  if (grown.Empty()) return {};
  // At half of 600 pixels, a change over x 10 to 15 grows to 9 to 16 and becomes 4 to 8.
  const auto left = ScaledDown(grown.x, shownWidth_, width_);
  const auto top = ScaledDown(grown.y, shownHeight_, height_);
  const auto right = ScaledUp(grown.Right(), shownWidth_, width_);
  const auto bottom = ScaledUp(grown.Bottom(), shownHeight_, height_);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// The size is the difference of two rounded edges, so rectangles that share an edge still meet
// after scaling.
Rect ShownPicture::Scaled(const Rect& r) const {
  const int left = ScaledNearest(r.x, shownWidth_, width_);
  const int top = ScaledNearest(r.y, shownHeight_, height_);
  return {left, top, ScaledNearest(r.Right(), shownWidth_, width_) - left,
          ScaledNearest(r.Bottom(), shownHeight_, height_) - top};
}

int ShownPicture::ScaledHeight(int pixels) const { return std::max(1, ScaledNearest(pixels, shownHeight_, height_)); }

ShownPicture FitPicture(int width, int height, int roomWidth, int roomHeight) {
  if (width <= roomWidth && height <= roomHeight) return {width, height, width, height};
  // A room of zero or less counts as one pixel, which keeps the divisors in PicturePixel above
  // zero.
  const int w = std::max(roomWidth, 1);
  const int h = std::max(roomHeight, 1);
  // The side with the smaller share of its own length decides.
  if (std::int64_t{w} * height <= std::int64_t{h} * width) {
    return {width, height, w, std::max(1, static_cast<int>(ScaledDown(w, height, width)))};
  }
  // Here the height decides: 600 x 450 in a room of 500 x 300 becomes 400 x 300.
  return {width, height, std::max(1, static_cast<int>(ScaledDown(h, width, height))), h};
}

}  // namespace tikirama
