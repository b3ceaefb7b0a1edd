#pragma once

#include <optional>

#include "Geometry.h"

namespace tikirama {

// The two invisible click areas over the machine picture, in pixels of the
// machine's 558 x 524 picture.
enum class ClickArea {
  Spin,  // the handle's knob and the middle band of the reels: pulls the handle
  Coin,  // the jackpot display and the coin dome: inserts a coin
};

inline constexpr Rect SpinAreaRect{152, 128, 297, 65};
inline constexpr Rect CoinAreaRect{64, 0, 273, 49};

constexpr Rect AreaRect(ClickArea area) { return area == ClickArea::Spin ? SpinAreaRect : CoinAreaRect; }

// The click area under a pixel of the machine, if any.
constexpr std::optional<ClickArea> ClickAreaAt(Point p) {
  for (ClickArea area : {ClickArea::Spin, ClickArea::Coin}) {
    if (AreaRect(area).Contains(p)) return area;
  }
  return std::nullopt;
}

}  // namespace tikirama
