#pragma once

#include <QFont>

#include "FontSpec.h"

namespace tikirama {

// The Qt font for a font of the game: its typeface at the given points, with
// pixels computed at 96 dots per inch.
QFont GameFont(const FontSpec& spec);

}  // namespace tikirama
