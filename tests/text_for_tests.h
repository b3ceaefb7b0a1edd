#pragma once

#include "TextRenderer.h"

namespace tikirama::testing {

// The text renderer of the front end the tests are built with, ready to
// draw: the drawing tests compare the machine's text against text printed
// step by step with the same renderer. Each front end links its own
// definition (the Qt one also makes the GUI application fonts need).
const TextRenderer& FrontEndText();

}  // namespace tikirama::testing
