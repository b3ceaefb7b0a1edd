#pragma once

#include <cstdint>
#include <vector>

#include "StandardMidiFile.h"

namespace tikirama {

// The bytes of a Standard MIDI File holding `file`: its header, then one track
// chunk per track with delta times, running status for channel messages and
// the end-of-track event at the track's end tick (or its last event, if later).
// Events of a track are written in tick order; events of the same tick keep
// their order.
std::vector<std::uint8_t> WriteSmf(const SmfFile& file);

}  // namespace tikirama
