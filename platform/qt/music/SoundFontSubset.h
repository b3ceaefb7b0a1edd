#pragma once

#include <span>
#include <string>
#include <vector>

#include "MidiSynthesizer.h"

namespace tikirama {

// A smaller SoundFont, or why it could not be made.
struct SoundFontSubsetResult {
  std::vector<char> bytes;
  std::string error;  // empty when bytes hold the SoundFont
};

// The bytes of a SoundFont 2 file holding only the presets of `soundFont`
// that play `instruments`, with their instruments and samples. An instrument
// the bank lacks brings the preset the synthesizer plays instead: the same
// program of bank 0, or for a drum kit the standard kit (program 0 of bank
// 128). Each sample keeps its own points and the 46 after them, byte for
// byte, so a song sounds exactly as with the whole bank.
SoundFontSubsetResult MakeSoundFontSubset(std::span<const char> soundFont, std::span<const MidiInstrument> instruments);

}  // namespace tikirama
