// The entry point of the FluidSynth plugin, found by the lazy synthesizer
// with dlsym when the music is first switched on.
#include <type_traits>

#include "FluidSynthesizer.h"
#include "SynthesizerPlugin.h"

extern "C" __attribute__((visibility("default"))) void tikirama_make_synthesizer(
    std::unique_ptr<tikirama::RenderingSynthesizer>& made) {
  made = std::make_unique<tikirama::FluidSynthesizer>();
}

// The entry point is found by name; this checks that it has the type the
// loader calls it with.
static_assert(std::is_same_v<decltype(tikirama_make_synthesizer), tikirama::MakeSynthesizer>);
