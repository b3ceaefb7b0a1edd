// SoundFonts cut down to the presets the songs play: a small bank built
// here, with a stereo pair and an instrument two presets share, and broken
// banks that must be refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SoundFontFile.h"
#include "SoundFontSubset.h"

namespace tikirama {
namespace {

// Copies the text and leaves the rest of the 20 characters zero. The text may have at most 19
// characters, since std::copy does not look for the end of the array and NameOf reads up to the
// first zero.
std::array<char, 20> Name(const std::string& text) {
  std::array<char, 20> name{};
  std::copy(text.begin(), text.end(), name.begin());
  return name;
}

std::string NameOf(const std::array<char, 20>& name) { return name.data(); }

// A bank of four presets: "Piano" (0:0) and "Both" (0:8) share the
// instrument "Keys", "Pad" (0:5) plays the left half of a stereo pair whose
// right half no zone names, and "Kit" (128:0) plays a sample at the very end
// of the sample data, with only 20 of the 46 points after it in the file.
class SoundFontFixture {
 public:
  // The first three samples lie one after another with exactly 46 points after each: "Tone" ends
  // at 10, "Bow L" runs from 56 to 70 and "Bow R" starts at 116. "Snare" ends at 186 of the 206
  // points. The tests below count on these numbers, so moving a sample means redoing their sums.
  SoundFontFixture() {
    for (int i = 0; i < 206; ++i) {
      // Point i has the low byte i + 1 and the high byte i, so points taken from a wrong place, or
      // with their bytes swapped, do not compare equal. Point 2 is 515, stored as 3 and 2.
      const auto point = static_cast<std::uint16_t>(i * 257 + 1);
      points.push_back(static_cast<char>(point & 0xFF));
      points.push_back(static_cast<char>(point >> 8));
    }
    // The font only views the fixture's vectors, so points must be full before this: a later
    // push_back could move its storage from under the view. A copy of the fixture would still view
    // the vectors of the first one.
    font.info = info;
    font.points = points;
    // Starts, ends and loops are counted in points, not bytes. The two halves link to each other
    // by index, "Bow L" to 2 and "Bow R" to 1.
    font.samples = {
        {Name("Tone"), 0, 10, 2, 8, 44100, 60, 0, 0, MonoSample},
        {Name("Bow L"), 56, 70, 58, 68, 22050, 64, -3, 2, LeftSample},
        {Name("Bow R"), 116, 130, 118, 128, 22050, 64, -3, 1, RightSample},
        {Name("Snare"), 176, 186, 176, 186, 32000, 38, 5, 0, MonoSample},
        {Name("EOS")},
    };
    // The number is the instrument's first zone, and its zones run up to the next instrument's
    // first. "Keys" has zones 0 and 1, and the terminal "EOI" marks where "Drum" ends.
    font.instruments = {{Name("Keys"), 0}, {Name("Bow"), 2}, {Name("Drum"), 3}, {Name("EOI"), 4}};
    // Keys: a global zone, then a zone of "Tone" with a key range.
    font.instrumentBags = {{0, 0}, {1, 0}, {3, 1}, {4, 1}, {5, 1}};
    // A zone's generators run from its own bag's first number to the next bag's. Zone 0 holds the
    // pan alone and names no sample, which makes it global; zone 1 holds generators 1 and 2, and
    // the modulator too, as the second number steps from 0 to 1 after it. The amount 0x4000 is two
    // bytes, keys 0 to 64.
    font.instrumentGenerators = {
        {17, 250},                         // pan
        {43, 0x4000}, {SampleGenerator, 0},  // key range, sample
        {SampleGenerator, 1},
        {SampleGenerator, 3},
        {},
    };
    font.instrumentModulators = {{0x0502, 48, 960, 0, 0}, {}};
    // The program comes before the bank here, the other way round from MidiInstrument: "Kit" is
    // written 0, 128 and asked for as {128, 0}.
    font.presets = {
        {Name("Piano"), 0, 0, 0, 0, 0, 0},
        {Name("Pad"), 5, 0, 1, 0, 0, 0},
        {Name("Both"), 8, 0, 2, 0, 0, 0},
        {Name("Kit"), 0, 128, 4, 0, 0, 0},
        {Name("EOP"), 0, 0, 5, 0, 0, 0},
    };
    // "Both" has zones 2 and 3. Zone 3 runs over generators 3 and 4 and owns the modulator, and
    // the last bag only closes the zone of "Kit".
    font.presetBags = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 1}, {6, 1}};
    font.presetGenerators = {
        {InstrumentGenerator, 0},
        {InstrumentGenerator, 1},
        {InstrumentGenerator, 0},
        {48, 100}, {InstrumentGenerator, 1},  // attenuation, instrument
        {InstrumentGenerator, 2},
        {},
    };
    font.presetModulators = {{0x0081, 8, 200, 0, 0}, {}};
  }

  std::vector<char> Bytes() const { return WriteSoundFont(font); }

  // The info list: a version and a name.
  std::vector<char> info{'i', 'f', 'i', 'l', 4, 0, 0, 0, 2, 0, 1, 0, 'I', 'N', 'A', 'M', 4, 0, 0, 0, 'T', 'e', 's', 't'};
  std::vector<char> points;
  SoundFont font;
};

SoundFont ReadBack(const std::vector<char>& bytes) {
  auto read = ReadSoundFont(bytes);
  EXPECT_EQ(read.error, "");
  return read.font ? *read.font : SoundFont{};
}

std::vector<std::string> PresetNames(const SoundFont& font) {
  std::vector<std::string> names;
  for (const auto& preset : font.presets) names.push_back(NameOf(preset.name));
  return names;
}

std::vector<std::string> SampleNames(const SoundFont& font) {
  std::vector<std::string> names;
  for (const auto& sample : font.samples) names.push_back(NameOf(sample.name));
  return names;
}

TEST(SoundFontFileTest, ReadsBackWhatItWrites) {
  SoundFontFixture fixture;
  const auto bytes = fixture.Bytes();
  const SoundFont font = ReadBack(bytes);
  EXPECT_EQ(PresetNames(font), (std::vector<std::string>{"Piano", "Pad", "Both", "Kit", "EOP"}));
  EXPECT_EQ(font.presets[3].bank, 128);
  EXPECT_EQ(font.instrumentGenerators[1].amount, 0x4000);
  EXPECT_EQ(font.samples[1].correction, -3);
  EXPECT_EQ(font.samples[2].link, 1);
  EXPECT_TRUE(std::ranges::equal(font.points, fixture.points));
  EXPECT_TRUE(std::ranges::equal(font.info, fixture.info));
  // Writing the bank again must give the same bytes, which also covers the tables and fields not
  // compared one by one above.
  EXPECT_EQ(WriteSoundFont(font), bytes);
}

// The only sample that "Pad" names through its instrument is "Bow L", so "Bow R" can come along by
// the link alone.
TEST(SoundFontSubsetTest, KeepsThePresetAskedForWithItsStereoPair) {
  SoundFontFixture fixture;
  const std::vector<MidiInstrument> pad{{0, 5}};
  const auto subset = MakeSoundFontSubset(fixture.Bytes(), pad);
  ASSERT_EQ(subset.error, "");
  const SoundFont font = ReadBack(subset.bytes);
  EXPECT_EQ(PresetNames(font), (std::vector<std::string>{"Pad", "EOP"}));
  ASSERT_EQ(font.instruments.size(), 2u);
  EXPECT_EQ(NameOf(font.instruments[0].name), "Bow");
  // Kept records are renumbered: instrument 1 has become 0, and so has sample 1 on the next line.
  // Left as they were, the numbers would name the terminal instrument and the right half of the
  // pair.
  EXPECT_EQ(font.presetGenerators[0].amount, 0);
  EXPECT_EQ(font.instrumentGenerators[0].amount, 0);
  EXPECT_EQ(SampleNames(font), (std::vector<std::string>{"Bow L", "Bow R", "EOS"}));
  EXPECT_EQ(font.samples[0].link, 1);
  EXPECT_EQ(font.samples[1].link, 0);
  EXPECT_TRUE(std::ranges::equal(font.info, fixture.info));

  // Each sample's points and the 46 after it are the bank's own, moved
  // together with its loop.
  const auto& whole = fixture.font.samples;
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& kept = font.samples[i];
    const auto& original = whole[i + 1];
    EXPECT_EQ(kept.end - kept.start, original.end - original.start);
    EXPECT_EQ(kept.loopStart - kept.start, original.loopStart - original.start);
    EXPECT_EQ(kept.loopEnd - kept.start, original.loopEnd - original.start);
    EXPECT_EQ(kept.rate, original.rate);
    const std::size_t bytes = 2 * (kept.end - kept.start + 46);
    EXPECT_TRUE(std::ranges::equal(font.points.subspan(2 * kept.start, bytes),
                                   std::span(fixture.points).subspan(2 * original.start, bytes)))
        << NameOf(kept.name);
  }
  // Two halves of 14 points, each with its 46, make 240 bytes of the bank's 412, so nothing of
  // "Tone" or "Snare" is left in.
  EXPECT_EQ(font.points.size(), 2u * (14 + 46) * 2);
}

TEST(SoundFontSubsetTest, TakesASharedInstrumentOnceAndKeepsZonesWhole) {
  SoundFontFixture fixture;
  const std::vector<MidiInstrument> wanted{{0, 0}, {0, 8}};
  const auto subset = MakeSoundFontSubset(fixture.Bytes(), wanted);
  ASSERT_EQ(subset.error, "");
  const SoundFont font = ReadBack(subset.bytes);
  EXPECT_EQ(PresetNames(font), (std::vector<std::string>{"Piano", "Both", "EOP"}));
  ASSERT_EQ(font.instruments.size(), 3u);
  EXPECT_EQ(NameOf(font.instruments[0].name), "Keys");
  EXPECT_EQ(NameOf(font.instruments[1].name), "Bow");
  // "Both" has an attenuation and two zones naming "Keys" and "Bow", and
  // its modulator.
  ASSERT_EQ(font.presetBags.size(), 4u);
  EXPECT_EQ(font.presetBags[1].generator, 1);
  // Kind 41 names an instrument. Both presets point at 0, the one copy of "Keys", while the second
  // zone of "Both" keeps its attenuation in front of "Bow". The closing {0, 0} is the terminal
  // record.
  const std::vector<std::pair<int, int>> generators{{41, 0}, {41, 0}, {48, 100}, {41, 1}, {0, 0}};
  ASSERT_EQ(font.presetGenerators.size(), generators.size());
  for (std::size_t i = 0; i < generators.size(); ++i) {
    EXPECT_EQ(font.presetGenerators[i].kind, generators[i].first) << i;
    EXPECT_EQ(font.presetGenerators[i].amount, generators[i].second) << i;
  }
  EXPECT_EQ(font.presetModulators.size(), 2u);
  EXPECT_EQ(font.presetModulators[0].amount, 200);
  // "Keys" keeps its global zone and its modulator.
  EXPECT_EQ(font.instrumentGenerators[0].kind, 17);
  EXPECT_EQ(font.instrumentModulators[0].destination, 48);
  EXPECT_EQ(SampleNames(font), (std::vector<std::string>{"Tone", "Bow L", "Bow R", "EOS"}));
}

TEST(SoundFontSubsetTest, BringsThePresetTheSynthesizerFallsBackTo) {
  SoundFontFixture fixture;
  // Bank 8 has no program 5, and there is no kit 40: the synthesizer plays
  // program 5 of bank 0 and the standard kit instead.
  const std::vector<MidiInstrument> wanted{{8, 5}, {128, 40}};
  const SoundFont font = ReadBack(MakeSoundFontSubset(fixture.Bytes(), wanted).bytes);
  EXPECT_EQ(PresetNames(font), (std::vector<std::string>{"Pad", "Kit", "EOP"}));
}

TEST(SoundFontSubsetTest, ZerosOnlyPastTheEndOfTheSampleData) {
  SoundFontFixture fixture;
  const std::vector<MidiInstrument> kit{{128, 0}};
  const SoundFont font = ReadBack(MakeSoundFontSubset(fixture.Bytes(), kit).bytes);
  ASSERT_EQ(SampleNames(font), (std::vector<std::string>{"Snare", "EOS"}));
  // The subset holds all 46 points after the sample although the bank has 20 of them: 30 points
  // are copied and the last 26 are zeros.
  ASSERT_EQ(font.points.size(), 2u * (10 + 46));
  EXPECT_TRUE(std::ranges::equal(font.points.first(2 * 30), std::span(fixture.points).subspan(2 * 176)));
  EXPECT_TRUE(std::ranges::all_of(font.points.subspan(2 * 30), [](char c) { return c == 0; }));
}

TEST(SoundFontSubsetTest, CopiesTheLowBytesOfTwentyFourBitSamples) {
  SoundFontFixture fixture;
  std::vector<char> low;
  for (int i = 0; i < 206; ++i) low.push_back(static_cast<char>(i));
  fixture.font.lowPoints = low;
  const std::vector<MidiInstrument> piano{{0, 0}};
  const SoundFont font = ReadBack(MakeSoundFontSubset(fixture.Bytes(), piano).bytes);
  // One byte a point here: the 10 of "Tone" and the 46 after it.
  ASSERT_EQ(font.lowPoints.size(), 56u);
  EXPECT_TRUE(std::ranges::equal(font.lowPoints, std::span(low).first(56)));
}

TEST(SoundFontSubsetTest, NothingAskedLeavesAnEmptyBank) {
  SoundFontFixture fixture;
  const SoundFont font = ReadBack(MakeSoundFontSubset(fixture.Bytes(), {}).bytes);
  EXPECT_EQ(PresetNames(font), (std::vector<std::string>{"EOP"}));
  EXPECT_EQ(SampleNames(font), (std::vector<std::string>{"EOS"}));
  EXPECT_TRUE(font.points.empty());
}

TEST(SoundFontSubsetTest, TerminalRecordsBelongToNoZone) {
  SoundFontFixture fixture;
  // Terminal generators naming an instrument and a sample that the cut-down
  // bank does not hold.
  fixture.font.presetGenerators.back() = {InstrumentGenerator, 2};
  // Instrument 2 is "Drum" and sample 3 is "Snare". Neither is kept for "Pad", so taking a
  // terminal generator into the last zone would either bring in "Snare" or leave a number with
  // nothing to point at.
  fixture.font.instrumentGenerators.back() = {SampleGenerator, 3};
  const std::vector<MidiInstrument> pad{{0, 5}};
  const auto subset = MakeSoundFontSubset(fixture.Bytes(), pad);
  ASSERT_EQ(subset.error, "");
  EXPECT_EQ(SampleNames(ReadBack(subset.bytes)), (std::vector<std::string>{"Bow L", "Bow R", "EOS"}));
}

TEST(SoundFontSubsetTest, LeavesWholeABankThatWouldGrowByCuttingDown) {
  SoundFontFixture fixture;
  // Four samples over the same points: each kept sample gets its own copy.
  for (auto& sample : fixture.font.samples) {
    sample.start = sample.loopStart = 0;
    sample.end = sample.loopEnd = 150;
  }
  const auto bytes = fixture.Bytes();
  // The bank itself has to read, or the refusal at the end would say nothing about its growth.
  ASSERT_TRUE(ReadSoundFont(bytes).font.has_value());
  // The pair needs two copies of 150 + 46 points, 784 bytes, and is still made. The three presets
  // below need four copies, 1568 bytes, for points that take 412 bytes in the bank, and are
  // refused.
  const std::vector<MidiInstrument> pad{{0, 5}};
  EXPECT_EQ(MakeSoundFontSubset(bytes, pad).error, "");
  const std::vector<MidiInstrument> all{{0, 0}, {0, 5}, {128, 0}};
  EXPECT_NE(MakeSoundFontSubset(bytes, all).error, "");
}

// Overwrites four bytes, lowest first, as RIFF stores its sizes. The position at + 3 must lie
// inside bytes.
void PatchLittle(std::vector<char>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

TEST(SoundFontSubsetTest, RefusesEveryBankCutShort) {
  SoundFontFixture fixture;
  const auto bytes = fixture.Bytes();
  const std::vector<MidiInstrument> all{{0, 0}, {0, 5}, {0, 8}, {128, 0}};
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    std::vector<char> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_NE(MakeSoundFontSubset(cut, all).error, "") << size;
    // The same, with a RIFF header that says so: a chunk inside overruns.
    if (size >= 12) {
      // The RIFF size counts what follows the first 8 bytes, so a bank cut to 100 bytes says 92.
      // Below 12 bytes the header and its form type are not whole, and there is no chunk to
      // overrun.
      PatchLittle(cut, 4, static_cast<std::uint32_t>(size - 8));
      EXPECT_NE(MakeSoundFontSubset(cut, all).error, "") << size;
    }
  }
}

TEST(SoundFontSubsetTest, RefusesBrokenTables) {
  // Most wrong numbers lie just past the last good one: instrument 3 and sample 4 are the terminal
  // records, and an end of 207 is one more than the 206 points. Going back means starting below
  // the record before, as when "Both" starts at zone 0 after "Pad" at 1.
  const std::vector<std::pair<std::string, std::function<void(SoundFont&)>>> breaks{
      {"no terminal preset", [](SoundFont& f) { f.presets.pop_back(); }},
      {"no terminal sample", [](SoundFont& f) { f.samples.pop_back(); }},
      {"no terminal instrument zone", [](SoundFont& f) { f.instrumentBags.pop_back(); }},
      {"no terminal generator", [](SoundFont& f) { f.presetGenerators.pop_back(); }},
      {"no terminal modulator", [](SoundFont& f) { f.instrumentModulators.pop_back(); }},
      {"empty instrument table", [](SoundFont& f) { f.instruments.clear(); }},
      {"zones going back", [](SoundFont& f) { f.presets[2].bag = 0; }},
      {"generators going back", [](SoundFont& f) { f.instrumentBags[2].generator = 0; }},
      {"instrument out of range", [](SoundFont& f) { f.presetGenerators[1].amount = 3; }},
      {"sample out of range", [](SoundFont& f) { f.instrumentGenerators[3].amount = 4; }},
      {"sample past the data", [](SoundFont& f) { f.samples[3].end = 207; }},
      {"sample ending before its start", [](SoundFont& f) { f.samples[0].start = 11; }},
      {"stereo half missing", [](SoundFont& f) { f.samples[1].link = 4; }},
      {"ROM sample", [](SoundFont& f) { f.samples[0].type = MonoSample | RomSample; }},
      {"compressed sample", [](SoundFont& f) { f.samples[0].type = MonoSample | CompressedSample; }},
      {"no version", [](SoundFont& f) { f.info = f.info.subspan(12); }},
      {"version 3", [](SoundFont& f) {
         // Static, because f.info only views it and the bank is written after this function has
         // returned.
         static const std::vector<char> v3{'i', 'f', 'i', 'l', 4, 0, 0, 0, 3, 0, 0, 0};
         f.info = v3;
       }},
  };
  const std::vector<MidiInstrument> all{{0, 0}, {0, 5}, {0, 8}, {128, 0}};
  for (const auto& [what, change] : breaks) {
    SoundFontFixture fixture;
    change(fixture.font);
    const auto bytes = fixture.Bytes();
    EXPECT_FALSE(ReadSoundFont(bytes).font.has_value()) << what;
    const auto subset = MakeSoundFontSubset(bytes, all);
    EXPECT_NE(subset.error, "") << what;
    EXPECT_TRUE(subset.bytes.empty()) << what;
  }
}

TEST(SoundFontSubsetTest, RefusesChunksThatDoNotFit) {
  SoundFontFixture fixture;
  // These breaks go into the written bytes, since a SoundFont has no chunk sizes or ids to set
  // wrong.
  const auto good = fixture.Bytes();
  // Gives the first match in the unpatched bank; the id must be there, or the patch would land
  // past the end. A chunk's size comes 4 bytes after the start of its id, but a list's size comes
  // 4 bytes before its type, hence find("pdta") - 4.
  const auto find = [&](const std::string& id) {
    return static_cast<std::size_t>(std::search(good.begin(), good.end(), id.begin(), id.end()) - good.begin());
  };
  // A sample header takes 46 bytes, so six are claimed where there are five, and 3 bytes are not a
  // whole bag record of 4.
  const std::vector<std::pair<std::string, std::function<void(std::vector<char>&)>>> breaks{
      {"smpl past its list", [&](std::vector<char>& b) { PatchLittle(b, find("smpl") + 4, 100000); }},
      {"shdr past its list", [&](std::vector<char>& b) { PatchLittle(b, find("shdr") + 4, 46 * 6); }},
      {"pbag of part of a record", [&](std::vector<char>& b) { PatchLittle(b, find("pbag") + 4, 3); }},
      {"pdta list past the file", [&](std::vector<char>& b) { PatchLittle(b, find("pdta") - 4, 0x7FFFFFFF); }},
      {"no sfbk", [&](std::vector<char>& b) { b[8] = 'x'; }},
      {"no phdr", [&](std::vector<char>& b) { b[find("phdr")] = 'q'; }},
  };
  const std::vector<MidiInstrument> all{{0, 0}, {128, 0}};
  for (const auto& [what, change] : breaks) {
    auto bytes = good;
    change(bytes);
    EXPECT_NE(MakeSoundFontSubset(bytes, all).error, "") << what;
  }
}

}  // namespace
}  // namespace tikirama
