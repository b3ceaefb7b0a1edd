#pragma once

#include <cstdio>
#include <cstdlib>

namespace tikirama {

// Ends a program that has closed everything it opened, without destroying
// its static objects. Called by the main of the game and of the sound
// benchmark with their exit status, once their sound output has closed.
// The libraries the game's plugins brought (the sound server's client,
// FluidSynth and theirs) stay loaded to the end, and a library's static
// teardown that runs while a thread it started still does may abort the
// ending program inside PulseAudio ("p->srb == srb", "pd", "!e->dead").
// The standard streams are flushed first, since quick_exit does not.
[[noreturn]] inline void EndWithoutStaticTeardown(int status) {
  std::fflush(nullptr);
  std::quick_exit(status);
}

}  // namespace tikirama
