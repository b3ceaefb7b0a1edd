#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "MidiSynthesizer.h"
#include "StandardMidiFile.h"

namespace tikirama {

// A channel message at its moment in the song, ready for a synthesizer.
struct TimedMessage : MidiMessage {
  std::int64_t micros = 0;  // from the start of the song
};

// All channel messages of a song merged into one list in playing order.
struct SongTimeline {
  std::vector<TimedMessage> messages;
  std::int64_t lengthMicros = 0;  // where the last track ends
};

// Merges the tracks of a file and turns ticks into microseconds with the tempo
// changes found in any track.
SongTimeline MakeTimeline(const SmfFile& file);

// How long the song plays, to the end of its last track, with the tempo
// changes found in any track: the timeline's length, without the timeline.
std::int64_t SongLengthMicros(const SmfFile& file);

}  // namespace tikirama
