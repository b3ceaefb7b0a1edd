#pragma once

#include <QApplication>

namespace tikirama::testing {

// Menus and widgets need a widget application; tests that make them call
// this before their first widget. The one application then lives until the
// test program ends.
inline void EnsureWidgetApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tikirama-tests";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

}  // namespace tikirama::testing
