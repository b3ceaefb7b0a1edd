#pragma once

#include <cstdint>
#include <vector>

#include "Money.h"

namespace tikirama {

// Cells of an LED glyph picture: 0..9 the digits, then the blank and the point.
inline constexpr int BlankGlyph = 10;
inline constexpr int PointGlyph = 11;

// A position on an LED display is either a whole glyph wide or as narrow as
// the point (a quarter of a glyph).
enum class CellWidth { Glyph, Narrow };

struct LedCell {
  int glyph;  // 0..11
  CellWidth width;
  friend bool operator==(const LedCell&, const LedCell&) = default;
};

// The glyphs of a money display with `integerPositions` digits before the
// point and two after it, for a value in cents. Leading zeros are blank, the
// units digit always shows, and the cents are shown as they are (a value is
// never rounded up).
//
// A value whose whole credits need more digits than the display has before
// the point is shown in whole credits only: the point goes dark and the digits
// run right-aligned over the decimal positions too, so the player reads a
// plain whole number rather than a number with a misplaced point. A value too
// large even for that, or below zero, shows the overflow pattern.
std::vector<LedCell> MoneyCells(Cents value, int integerPositions);

// The glyphs of a counter with `positions` digits and no point; leading zeros
// are blank and the units digit always shows. A count too large for the
// display, or below zero, shows the overflow pattern.
std::vector<LedCell> CountCells(std::int64_t value, int positions);

// The glyphs of a payoff amount field of `positions` digits: a whole number
// without leading zeros, so an amount of 0 leaves every position blank. An
// amount that does not fit, or below zero, shows the overflow pattern.
std::vector<LedCell> AmountCells(std::int64_t amount, int positions);

// What a display shows when its value cannot be shown honestly: narrow cells
// alternating blank and point across the display's whole width, a dotted row
// that no player can take for a number. `glyphPositions` is the display's
// width in glyph widths and `extraNarrow` the narrow cells beside them (the
// point position of a money display).
std::vector<LedCell> OverflowCells(int glyphPositions, int extraNarrow);

}  // namespace tikirama
