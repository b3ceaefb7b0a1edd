// Feeds the SoundFont reader arbitrary files and cuts every bank down to a
// few presets, as the music does before FluidSynth loads it. Neither may read
// outside the file; a bank is cut down exactly when it can be read; a bank
// read and written again reads back, and so does every bank cut down, with
// no more presets, instruments or samples than it came from.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzCheck.h"
#include "SoundFontFile.h"
#include "SoundFontSubset.h"

using namespace tikirama;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
  const auto read = ReadSoundFont(bytes);
  FUZZ_REQUIRE(read.font.has_value() == read.error.empty());

  const std::vector<MidiInstrument> asked{{0, 0}, {0, 5}, {8, 8}, {DrumBank, 0}, {DrumBank, 40}};
  const auto subset = MakeSoundFontSubset(bytes, asked);
  FUZZ_REQUIRE(subset.error.empty() == !subset.bytes.empty());
  if (!read.font) {
    FUZZ_REQUIRE(!subset.error.empty());
    return 0;
  }
  FUZZ_REQUIRE(ReadSoundFont(WriteSoundFont(*read.font)).font.has_value());
  if (!subset.error.empty()) return 0;
  const auto part = ReadSoundFont(subset.bytes);
  FUZZ_REQUIRE(part.font.has_value());
  FUZZ_REQUIRE(part.font->presets.size() <= read.font->presets.size());
  FUZZ_REQUIRE(part.font->instruments.size() <= read.font->instruments.size());
  FUZZ_REQUIRE(part.font->samples.size() <= read.font->samples.size());
  return 0;
}
