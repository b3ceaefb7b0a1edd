#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tikirama {

// The tables of a SoundFont 2 file, record for record as the file holds them,
// each ending in its terminal record. A preset's zones are its bags from its
// bag index up to the next preset's; a zone's generators and modulators run
// from its bag's indexes up to the next bag's. Instruments and their bags are
// laid out the same way.
struct SoundFontPreset {
  std::array<char, 20> name{};
  std::uint16_t program = 0;
  std::uint16_t bank = 0;
  std::uint16_t bag = 0;
  std::uint32_t library = 0;
  std::uint32_t genre = 0;
  std::uint32_t morphology = 0;
};

struct SoundFontInstrument {
  std::array<char, 20> name{};
  std::uint16_t bag = 0;
};

struct SoundFontBag {
  std::uint16_t generator = 0;
  std::uint16_t modulator = 0;
};

struct SoundFontModulator {
  std::uint16_t source = 0;
  std::uint16_t destination = 0;
  std::int16_t amount = 0;
  std::uint16_t amountSource = 0;
  std::uint16_t transform = 0;
};

struct SoundFontGenerator {
  std::uint16_t kind = 0;
  std::uint16_t amount = 0;  // a word, a signed word or two range bytes
};

// A sample's points are `start` up to, not including, `end`; 46 more follow
// it in the sample data. A stereo sample names its other half in `link`.
struct SoundFontSample {
  std::array<char, 20> name{};
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint32_t loopStart = 0;
  std::uint32_t loopEnd = 0;
  std::uint32_t rate = 0;
  std::uint8_t originalKey = 0;
  std::int8_t correction = 0;
  std::uint16_t link = 0;
  std::uint16_t type = 0;
};

// The generators that name what a zone plays.
inline constexpr std::uint16_t InstrumentGenerator = 41;
inline constexpr std::uint16_t SampleGenerator = 53;

// The kinds of sample in a sample header: bits that may be combined.
inline constexpr std::uint16_t MonoSample = 0x1;
inline constexpr std::uint16_t RightSample = 0x2;
inline constexpr std::uint16_t LeftSample = 0x4;
inline constexpr std::uint16_t LinkedSample = 0x8;
inline constexpr std::uint16_t CompressedSample = 0x10;
inline constexpr std::uint16_t RomSample = 0x8000;

// A SoundFont 2 bank: its INFO list and sample data as they are in the file
// (views into the bytes it was read from, or into the caller's buffers when
// it is written), and its preset, instrument and sample tables.
struct SoundFont {
  std::span<const char> info;        // the INFO list's chunks
  std::span<const char> points;      // "smpl": 16-bit little-endian points
  std::span<const char> lowPoints;   // "sm24": the low byte of each point, or empty
  std::vector<SoundFontPreset> presets;
  std::vector<SoundFontBag> presetBags;
  std::vector<SoundFontModulator> presetModulators;
  std::vector<SoundFontGenerator> presetGenerators;
  std::vector<SoundFontInstrument> instruments;
  std::vector<SoundFontBag> instrumentBags;
  std::vector<SoundFontModulator> instrumentModulators;
  std::vector<SoundFontGenerator> instrumentGenerators;
  std::vector<SoundFontSample> samples;
};

// A SoundFont read from a file's bytes, or why it cannot be used.
struct SoundFontReadResult {
  std::optional<SoundFont> font;
  std::string error;  // empty when font holds the bank
};

// Reads the bytes of a whole SoundFont 2 file. The result views `bytes`,
// which must outlive it. A chunk cut short or overrunning its list, a table
// without its terminal record, an index out of its table, a sample outside
// the sample data, compressed or ROM samples: each is refused with a reason.
SoundFontReadResult ReadSoundFont(std::span<const char> bytes);

// The bytes of a SoundFont 2 file holding `font`, written as given.
std::vector<char> WriteSoundFont(const SoundFont& font);

}  // namespace tikirama
