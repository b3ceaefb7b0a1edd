#pragma once

#include <algorithm>

namespace tikirama {

// A pixel position, origin top left, y downwards.
struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// A rectangle of whole pixels: the w x h pixels whose top-left one is (x, y).
// An empty rectangle (w or h not positive) contains nothing and changes
// nothing when united with another.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  // The rectangle with corners (x1, y1) and (x2, y2), both included, given
  // in any order.
  static constexpr Rect FromCorners(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), (x1 < x2 ? x2 - x1 : x1 - x2) + 1,
            (y1 < y2 ? y2 - y1 : y1 - y2) + 1};
  }

  constexpr bool Empty() const { return w <= 0 || h <= 0; }
  constexpr int Right() const { return x + w; }    // one past the last column
  constexpr int Bottom() const { return y + h; }   // one past the last row
  constexpr bool Contains(Point p) const {
    return !Empty() && p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
  }
  // The smallest rectangle holding both.
  constexpr Rect United(const Rect& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
  }
  // The part both share; empty when they do not overlap.
  constexpr Rect Intersected(const Rect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(Right(), other.Right());
    const int bottom = std::min(Bottom(), other.Bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tikirama
