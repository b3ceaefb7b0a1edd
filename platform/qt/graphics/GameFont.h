#pragma once

#include <QFont>

#include "FontStyle.h"

namespace tikirama {

// The Qt font for a font of the game: its typeface at the given points, with
// pixels computed at 96 dots per inch.
QFont GameFont(const FontStyle& style);

}  // namespace tikirama
