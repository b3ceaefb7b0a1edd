#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace tikirama::testing {

// Holds the test program's QApplication and ends it when the tests are over,
// before the program's exit tears down the Qt objects the application's
// input devices still refer to.
class TestAppEnvironment : public ::testing::Environment {
 public:
  TestAppEnvironment() {
    static int argc = 1;
    static char name[] = "tikirama-test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// Makes the one QApplication of a test program on first use, with no display.
inline void TestApp() {
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // GoogleTest takes ownership of the environment.
  ::testing::AddGlobalTestEnvironment(new TestAppEnvironment);
}

// A plain QCoreApplication for the tests of a front end's pieces that need
// only an event loop (clocks, timers): made on first use, kept until the
// test program ends.
inline QCoreApplication& EventLoopApp() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "tikirama-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
  }
  return *QCoreApplication::instance();
}

// A fixture base that makes the application before any member of the
// fixture (a widget, a font measurement) needs it.
struct WithTestApp {
  WithTestApp() { TestApp(); }
};

}  // namespace tikirama::testing
