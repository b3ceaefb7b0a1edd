#pragma once

#include <cstdio>
#include <cstdlib>

namespace tikirama {

// Ends a program that has closed everything it opened, without destroying
// its static objects. Called by the main of the game and of the sound
// benchmark with their exit status, once their sound output has closed.
// One of those objects is Qt Multimedia's PulseAudio engine, whose teardown
// disconnects from the sound server without taking its main loop's lock
// while the loop's thread still runs; now and then that aborts the ending
// program inside PulseAudio ("p->srb == srb", "pd", "!e->dead"). The
// standard streams are flushed first, since quick_exit does not.
[[noreturn]] inline void EndWithoutStaticTeardown(int status) {
  std::fflush(nullptr);
  std::quick_exit(status);
}

}  // namespace tikirama
