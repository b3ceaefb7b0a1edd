#pragma once

#include <thread>

namespace tikirama {

// Reads the system's fonts into Qt's font database on a thread of its own.
// The start-up makes one right after the application, so that the reading
// (a good part of the start, and the same for every window with a menu bar)
// runs while the game is being made; the first use of a font on the main
// thread then waits only for what is left. Leaving waits for the thread.
class FontDatabaseWarmUp {
 public:
  FontDatabaseWarmUp();

 private:
  std::jthread reading_;
};

}  // namespace tikirama
