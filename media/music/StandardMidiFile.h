#pragma once

#include <cstdint>
#include <vector>

namespace tikirama {

// One event of a Standard MIDI File track. The song tool writes these and the
// music player reads them back, so both sides share this one shape.
struct SmfEvent {
  std::uint32_t tick = 0;  // absolute, counted from the start of the track
  // A channel message is its status byte and its data bytes, with running
  // status already expanded. A meta event is 0xFF, its type, then its data
  // (the length is implied by the size). A system exclusive message is 0xF0
  // or 0xF7 followed by its data.
  std::vector<std::uint8_t> message;

  friend bool operator==(const SmfEvent&, const SmfEvent&) = default;
};

struct SmfTrack {
  std::vector<SmfEvent> events;  // in tick order; the end-of-track event is implied
  std::uint32_t endTick = 0;     // where the end-of-track event stands

  friend bool operator==(const SmfTrack&, const SmfTrack&) = default;
};

struct SmfFile {
  int format = 1;
  int ticksPerQuarter = 480;
  std::vector<SmfTrack> tracks;

  friend bool operator==(const SmfFile&, const SmfFile&) = default;
};

inline constexpr std::uint8_t MetaEvent = 0xFF;
inline constexpr std::uint8_t MetaTrackName = 0x03;
inline constexpr std::uint8_t MetaEndOfTrack = 0x2F;
inline constexpr std::uint8_t MetaTempo = 0x51;
inline constexpr std::uint8_t MetaTimeSignature = 0x58;
inline constexpr int DefaultMicrosPerQuarter = 500000;

}  // namespace tikirama
