#pragma once

#include <string>

#include "DialogLayout.h"

namespace tikirama::web {

// A dialog laid out from the game's layout, as JSON for the page: its
// caption, size, look, font and colours and each control with its kind,
// place, caption, font, colours and flags. A picture that carries its own
// pixels names them by its number among such pictures ("pixels": n, from
// 0 in the order of the controls); the page receives those pixels before it
// is shown.
std::string LayoutJson(const DialogLayout& layout);

}  // namespace tikirama::web
