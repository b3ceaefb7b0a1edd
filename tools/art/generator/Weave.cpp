#include "Weave.h"

namespace tikirama::art {

namespace {

// One pixel of the weave. The period is made of four five-pixel blocks:
// strands run across in two opposite blocks and up and down in the other two,
// each strand shaded darker at its edges so it looks round.
QRgb WeavePixel(int u, int v) {
  const bool across = (u < 5) == (v < 5);
  const int edge = across ? v % 5 : u % 5;
  const int along = across ? u % 5 : v % 5;
  static constexpr int shade[5] = {0, 2, 3, 2, 1};
  const int s = shade[edge] * 3 + (along == 0 ? -1 : 0);
  return qRgb(14 + 3 * s, 22 + 5 * s, 70 + 8 * s);
}

}  // namespace

void FillWeave(QImage& picture, QRect area, QPoint anchor) {
  const auto phase = [](int d) { return ((d % WeavePeriod) + WeavePeriod) % WeavePeriod; };
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      picture.setPixel(x, y, WeavePixel(phase(x - anchor.x()), phase(y - anchor.y())));
}

}  // namespace tikirama::art
