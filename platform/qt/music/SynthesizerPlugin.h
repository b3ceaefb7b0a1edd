#pragma once

#include <memory>

#include "MidiSynthesizer.h"

namespace tikirama {

// The music synthesizer lives in a plugin of its own, so that FluidSynth and
// the libraries it needs are loaded only once the player switches the music
// on. The plugin's file is installed beside the program, or in the game's
// library folder; its one entry point makes the synthesizer.
inline constexpr const char* SynthesizerPluginFile = "libtikirama-fluidsynth.so";
inline constexpr const char* SynthesizerPluginEntry = "tikirama_make_synthesizer";

// The entry point's type: puts a new synthesizer into `made`.
using MakeSynthesizer = void(std::unique_ptr<RenderingSynthesizer>& made);

}  // namespace tikirama
