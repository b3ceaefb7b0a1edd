// The game's songs played through FluidSynth with TimGM6mb cut down to the
// instruments they use sound exactly as with the whole bank.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FluidSynthesizer.h"
#include "SampledSequencer.h"
#include "SongInstruments.h"
#include "SoundFontFile.h"
#include "SoundFontLocator.h"
#include "SoundFontSubset.h"
#include "fakes/LocalFileStore.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

const fs::path SongFolder{TIKIRAMA_BIN_DIR};
const fs::path TimidityBank = SystemSoundFontDir / PreferredSoundFont;

// The names serve twice: as the parameters of the per-song test and, joined with the folder, as
// the repertoire. Their first seven characters must stay distinct, because those become the test
// names.
const std::vector<std::string> GameSongs{"TIKIR00.MID", "TIKIR01.MID", "TIKIR02.MID", "TIKIR10.MID", "TIKIR11.MID",
                                         "TIKIR12.MID", "TIKIR20.MID", "TIKIR21.MID", "TIKIR22.MID"};

std::vector<std::string> SongPaths() {
  std::vector<std::string> paths;
  for (const auto& song : GameSongs) paths.push_back((SongFolder / song).string());
  return paths;
}

std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first `seconds` of `song` as the mixer pulls it, with the synthesizer
// readied for the songs of `repertoire` (for every instrument when empty).
std::vector<std::int16_t> Play(const std::string& song, std::span<const std::string> repertoire, double seconds) {
  FluidSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  // The frame count is cut to a whole number before it is multiplied by the channels, so the
  // buffer cannot end in the middle of a frame.
  std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * MixRate) * MixChannels);
  // An empty result stands for failure. The caller checks for it, since two failed renders would
  // otherwise compare as equal.
  if (!sequencer.Open((SongFolder / song).string(), repertoire) || !sequencer.Play()) return {};
  constexpr std::size_t Block = 1024 * MixChannels;
  // Block counts samples, not frames, and the last block may be shorter, so min keeps the subspan
  // inside the buffer.
  for (std::size_t at = 0; at < out.size(); at += Block)
    sequencer.Render(std::span(out).subspan(at, std::min(Block, out.size() - at)));
  return out;
}

class SongBankTest : public ::testing::TestWithParam<std::string> {
 protected:
  // A skip in SetUp also keeps the test body from running, so the tests below can rely on the bank
  // being there.
  void SetUp() override {
    if (!fs::exists(TimidityBank)) GTEST_SKIP() << "no " << TimidityBank;
  }
};

// As a TEST_F this runs once and not per song, so it must not call GetParam.
TEST_F(SongBankTest, TimidityBankCutsDownToTheSongsPresets) {
  const fakes::LocalFileStore files;
  const auto instruments = InstrumentsOfSongs(files, SongPaths());
  ASSERT_GT(instruments.size(), 5u);
  const auto whole = ReadBytes(TimidityBank);
  const auto subset = MakeSoundFontSubset(whole, instruments);
  ASSERT_EQ(subset.error, "");
  const auto read = ReadSoundFont(subset.bytes);
  ASSERT_TRUE(read.font.has_value()) << read.error;
  std::vector<MidiInstrument> kept;
  for (const auto& preset : read.font->presets) kept.push_back({preset.bank, preset.program});
  // This has to come before the sort, which would move the record away from the end.
  kept.pop_back();  // the terminal record
  // The comparison below depends on order, and a preset kept twice would make it fail as well.
  std::ranges::sort(kept);
  EXPECT_EQ(kept, instruments);
  EXPECT_LT(subset.bytes.size(), whole.size() / 2);
}

TEST_P(SongBankTest, SongSoundsTheSameWithTheSongsPresetsAlone) {
  constexpr double Seconds = 8;
  const auto expected = Play(GetParam(), {}, Seconds);
  const auto played = Play(GetParam(), SongPaths(), Seconds);
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(played.size(), expected.size());
  // Two silent renders would match too, so the reference must be plainly audible.
  EXPECT_GT(std::ranges::max(expected), 1000);
  // The sizes are already known to be equal, so reaching the end of played means that every sample
  // matched. The index counts samples and is divided by the channels to name a frame.
  const auto [differs, _] = std::ranges::mismatch(played, expected);
  EXPECT_EQ(differs, played.end()) << "the first difference is at frame " << (differs - played.begin()) / MixChannels;
}

// A second of a guitar note (program 24) on channel 1.
std::vector<std::int16_t> GuitarNote(FluidSynthesizer& synth) {
  // The number after the bytes is the message's size: a program change has two bytes, so the third
  // is only filler.
  synth.Send({{0xC0, 24, 0}, 2});
  synth.Send({{0x90, 64, 100}, 3});
  std::vector<std::int16_t> out(static_cast<std::size_t>(MixRate) * MixChannels);
  synth.Render(out);
  return out;
}

TEST_F(SongBankTest, ALaterOpenBringsTheInstrumentsItAddsBesideTheOnesLoaded) {
  FluidSynthesizer wholeBank;
  // An empty list asks for every instrument, which makes this the reference sound.
  ASSERT_TRUE(wholeBank.Open({}));
  const auto expected = GuitarNote(wholeBank);
  ASSERT_GT(std::ranges::max(expected), 1000);

  FluidSynthesizer songBank;
  const std::vector<MidiInstrument> organ{{0, 16}};
  const std::vector<MidiInstrument> guitar{{0, 24}};
  ASSERT_TRUE(songBank.Open(organ));
  ASSERT_TRUE(songBank.Open(guitar));
  // Opening with an instrument that is already loaded must succeed again after another one was
  // added.
  EXPECT_TRUE(songBank.Open(organ)) << "the organ stays";
  EXPECT_EQ(GuitarNote(songBank), expected);
}

// GoogleTest allows only letters, digits and underscores in these names, so the extension is cut
// off: TIKIR00.MID becomes TIKIR00.
INSTANTIATE_TEST_SUITE_P(GameSongs, SongBankTest, ::testing::ValuesIn(GameSongs),
                         [](const auto& info) { return info.param.substr(0, 7); });

}  // namespace
}  // namespace tikirama
