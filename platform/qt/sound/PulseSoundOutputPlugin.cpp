// The entry point of the PulseAudio plugin, found by the lazy sound output
// with dlsym as the game starts.
#include <type_traits>

#include "PulseSoundOutput.h"
#include "SoundOutputPlugin.h"

extern "C" __attribute__((visibility("default"))) void tikirama_make_sound_output(
    std::unique_ptr<tikirama::SoundOutput>& made, tikirama::SoundOutput& whenGone) {
  made = std::make_unique<tikirama::PulseSoundOutput>(whenGone);
}

// The entry point is found by name; this checks that it has the type the
// loader calls it with.
static_assert(std::is_same_v<decltype(tikirama_make_sound_output), tikirama::MakeSoundOutput>);
