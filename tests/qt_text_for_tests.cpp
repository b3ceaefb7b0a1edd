/*
 * Supplies the tests' shared text renderer, built once, after the GUI application exists.
 */
#include "QtTextRenderer.h"
#include "gui_app_for_tests.h"
#include "text_for_tests.h"

namespace tikirama::testing {

const TextRenderer& FrontEndText() {
  EnsureGuiApplication();
  static const QtTextRenderer renderer;
  return renderer;
}

}  // namespace tikirama::testing
