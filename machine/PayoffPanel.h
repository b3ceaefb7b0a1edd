#pragma once

#include <optional>

#include "Colour.h"
#include "Geometry.h"

namespace tikirama {

// The payoff panel's background colour in a theme.
Colour PayoffPanelColour(int theme);

// Where row k of the payoff table starts: its left x and its top y.
Point PayRowOrigin(int row);

// The top-left corner of a row's amount field and its number of positions,
// or nothing for a row that has no field in the theme (the bonus row of the
// themes with a bonus).
struct AmountField {
  Point origin;
  int positions;
};
std::optional<AmountField> RowAmountField(int theme, int row);

}  // namespace tikirama
