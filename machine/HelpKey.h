#pragma once

#include <functional>

#include "KeyCodes.h"

namespace tikirama {

// F1 in any window of the program: without a modifier it opens the manual
// once per press, so an auto-repeat of a held F1 is taken and does nothing;
// with a modifier it is no help key. Returns whether the key was taken.
bool AnswerHelpKey(KeyPress key, const std::function<void()>& openManual);

}  // namespace tikirama
