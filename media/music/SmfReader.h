#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "StandardMidiFile.h"

namespace tikirama {

// Parses the bytes of a Standard MIDI File of format 0 or 1 with a
// ticks-per-quarter division. Returns nothing when the bytes are not such a
// file, end inside a chunk, or hold a song longer than MaxSongMicros (an
// hour); unknown chunks are skipped.
std::optional<SmfFile> ReadSmf(std::span<const std::uint8_t> bytes);

}  // namespace tikirama
