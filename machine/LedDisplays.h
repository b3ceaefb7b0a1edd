#pragma once

#include <vector>

#include "Geometry.h"
#include "Graphics.h"
#include "LedDisplaysCells.h"
#include "Surface.h"

namespace tikirama {

// One of the two LED glyph pictures and how its cells are cut out.
struct LedFace {
  const Surface& sheet;
  int glyphWidth;   // a digit or blank cell
  int narrowWidth;  // the point, copied narrower than its cell
  int height;
  int blankX;       // where a glyph-wide blank is copied from
};

// The small glyphs in the current digit colour, and the large red ones.
LedFace SmallLedFace(const Graphics& g);
LedFace LargeLedFace(const Graphics& g);

// Copies the cells side by side from (x, y), without gaps, and returns the
// rectangle they cover.
Rect DrawLedCells(Surface& screen, int x, int y, const LedFace& face, const std::vector<LedCell>& cells);

}  // namespace tikirama
