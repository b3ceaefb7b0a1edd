#pragma once

#include <QColor>

namespace tikirama {

// The fixed 16-colour palette that drawing code names by index 0..15.
QColor PaletteColor(int index);

}  // namespace tikirama
