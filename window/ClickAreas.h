#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

namespace tikirama {

// The two invisible click areas over the machine picture, Label1(0) and
// Label1(1), in design pixels of the client area. The index is the one the
// click handler Label1_Click receives.
inline constexpr int SpinArea = 0;  // the handle's knob and the middle of the reels
inline constexpr int CoinArea = 1;  // the jackpot display and the coin dome

inline QRect Label1Rect(int index) {
  return index == SpinArea ? QRect(152, 128, 297, 65) : QRect(64, 0, 273, 49);
}

// The click area under a design pixel, if any.
inline std::optional<int> Label1At(QPoint p) {
  for (int index : {SpinArea, CoinArea}) {
    if (Label1Rect(index).contains(p)) return index;
  }
  return std::nullopt;
}

}  // namespace tikirama
