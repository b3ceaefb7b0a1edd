// Feeds the MIDI file reader arbitrary files and turns every song it accepts
// into the timeline the music player plays. The reader must never read
// outside the file; what it accepts must write back through the song tool's
// writer to a file that reads the same; and the timeline must be in playing
// order, within the song's length.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "SmfReader.h"
#include "SmfWriter.h"
#include "SongTimeline.h"

using namespace tikirama;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = ReadSmf(std::span<const std::uint8_t>(data, size));
  if (!file) return 0;

  const auto written = WriteSmf(*file);
  const auto again = ReadSmf(written);
  FUZZ_REQUIRE(again.has_value());
  FUZZ_REQUIRE(*again == *file);

  const SongTimeline timeline = MakeTimeline(*file);
  FUZZ_REQUIRE(timeline.lengthMicros >= 0);
  std::int64_t previous = 0;
  for (const TimedMessage& message : timeline.messages) {
    FUZZ_REQUIRE(message.micros >= previous && message.micros <= timeline.lengthMicros);
    FUZZ_REQUIRE(message.size >= 1 && message.size <= 3);
    FUZZ_REQUIRE(message.bytes[0] >= 0x80 && message.bytes[0] < 0xF0);
    previous = message.micros;
  }
  return 0;
}
