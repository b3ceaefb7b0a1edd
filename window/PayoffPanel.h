#pragma once

#include <QColor>
#include <QPoint>
#include <optional>

namespace tikirama {

// The payoff panel's background colour in a theme.
QColor PayoffPanelColour(int theme);

// Where row k of the payoff table starts: its left x and its top y.
QPoint PayRowOrigin(int row);

// The top-left corner of a row's amount field and its number of positions,
// or nothing for a row that has no field in the theme (the bonus row of the
// themes with a bonus).
struct AmountField {
  QPoint origin;
  int positions;
};
std::optional<AmountField> RowAmountField(int theme, int row);

}  // namespace tikirama
