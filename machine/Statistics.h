#pragma once

#include <string_view>

#include "Surface.h"
#include "TextRenderer.h"

namespace tikirama {

// Where a figure of the statistics panel may start at the earliest: a little
// right of its caption, so that a figure never runs into the caption.
int StatsFigureLeftLimit(Surface& screen, const TextRenderer& text, std::string_view caption);

// The font size a right-aligned figure is printed in: the panel's 12 points,
// or as much smaller as a figure too long for its row needs to stay clear of
// its caption, so that every digit of a total always shows.
double StatsFigurePoints(Surface& screen, const TextRenderer& text, std::string_view figure, int rightX,
                         int leftLimit);

}  // namespace tikirama
