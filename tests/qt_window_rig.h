#pragma once

#include <memory>

#include "MainWindow.h"
#include "test_application.h"
#include "window_test_support.h"

namespace tikirama::windowtest {

// The machine's Qt window over the fakes, loaded as the start-up leaves it
// (not shown).
// The application comes first: the fakes' pictures would otherwise make a
// plain GUI application, which has no widgets.
struct WindowRig : testing::WithTestApp {
  WindowRig() : machine_(TestSession(), fakes.graphics, fakes.Services()) {
    window = std::make_unique<MainWindow>(machine_);
    machine_.Load(*window);
    fakes.Forget();
  }
  Machine& machine() { return machine_; }

  Fakes fakes;
  Machine machine_;
  std::unique_ptr<MainWindow> window;
};

}  // namespace tikirama::windowtest
