/*
 * Takes an unmodified F1 even when it repeats or no manual command is set.
 */
#include "HelpKey.h"

namespace tikirama {

bool AnswerHelpKey(KeyPress key, const std::function<void()>& openManual) {
  if (key.code != KeyF1 || key.modifiers != KeyModifiers::None) return false;
  if (!key.repeat && openManual) openManual();
  return true;
}

}  // namespace tikirama
