#pragma once

#include <span>
#include <string>
#include <vector>

#include "FileStore.h"
#include "MidiSynthesizer.h"
#include "SongTimeline.h"

namespace tikirama {

// The instruments a song plays: for each note, the program its channel has
// then (0 until a program change) in the bank its channel has then (set by
// bank select; channel 10 plays the drum kits of DrumBank). In order,
// without repeats.
std::vector<MidiInstrument> InstrumentsOf(const SongTimeline& song);

// The instruments of every song of `paths` that can be read, together;
// the songs that cannot be read are left out.
std::vector<MidiInstrument> InstrumentsOfSongs(const FileStore& files, std::span<const std::string> paths);

}  // namespace tikirama
