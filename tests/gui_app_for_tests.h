#pragma once

#include <QGuiApplication>

namespace tikirama::testing {

// Fonts need a GUI application. Every test that prints text calls this first;
// the one application then lives until the test program ends.
inline void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tikirama-tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
}

}  // namespace tikirama::testing
