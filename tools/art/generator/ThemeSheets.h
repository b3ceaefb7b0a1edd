#pragma once

#include <QImage>

namespace tikirama::art {

// The reel-symbol bitmap of a theme (0, 1, 2): eight 64 x 64 tiles on white,
// three to a row, the tile of symbol code s at (64 (s mod 3), 64 (s div 3)).
QImage ReelSheet(int theme);

// The payoff-table bitmap of a theme: the same symbols drawn at 32 x 32 on
// the colour of the theme's payoff panel, in the same grid, each ringed in a
// colour that sets it off from the panel.
QImage PaySheet(int theme);

}  // namespace tikirama::art
