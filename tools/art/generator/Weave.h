#pragma once

#include <QImage>
#include <QRect>

namespace tikirama::art {

// A dark blue basket weave with a period of ten pixels in both directions.
// The banner of the game is backed by tiles cut from it, so any ten by ten
// square of it, repeated, continues the weave without a seam.
constexpr int WeavePeriod = 10;

// Fills a rectangle of the picture with the weave, one period of its pattern
// starting at the anchor point.
void FillWeave(QImage& picture, QRect area, QPoint anchor);

}  // namespace tikirama::art
