#pragma once

#include "Colour.h"

namespace tikirama {

// The fixed 16-colour palette that drawing code names by index 0..15.
Colour PaletteColor(int index);

}  // namespace tikirama
