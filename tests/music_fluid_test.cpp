// The SoundFont search and the sequencer playing a song through FluidSynth
// into the mixer's format. No sound device is used: the samples are pulled
// as the mixer would pull them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FluidSynthesizer.h"
#include "SampledSequencer.h"
#include "fakes/LocalFileStore.h"
#include "SmfWriter.h"
#include "SoundFontLocator.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

const fs::path SongFolder{TIKIRAMA_BIN_DIR};

// The samples are widened to int first, so that -32768 gives 32768, which 16 bits cannot hold.
int PeakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

class SoundFontFolderTest : public ::testing::Test {
 protected:
  // The folder carries the name of the running test, so tests of this fixture that run at the same
  // time do not disturb each other's files.
  SoundFontFolderTest() : folder_(fs::temp_directory_path() / ("tikirama-sf2-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // A run that was broken off may have left files behind, and a stray bank would change what the
    // search finds.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~SoundFontFolderTest() override { fs::remove_all(folder_); }

  // The temporary stream closes at the end of the statement, so the file is on disk when the
  // search looks. Its three bytes are no real bank, which is enough only as long as the search
  // does not read the contents.
  void Touch(const std::string& name) { std::ofstream(folder_ / name) << "sf2"; }

  fs::path folder_;
};

// Another.sf2 comes first by name, so only a preference for the bank itself can give this result.
TEST_F(SoundFontFolderTest, PrefersTheTimidityBank) {
  Touch("Another.sf2");
  Touch("TimGM6mb.sf2");
  EXPECT_EQ(FindSoundFont(folder_), folder_ / "TimGM6mb.sf2");
}

// Zebra.sf2 is created first, yet Bank.SF2 wins by name. Its upper-case ending must count as a
// bank, and the text file must not.
TEST_F(SoundFontFolderTest, FallsBackToTheFirstBankByName) {
  Touch("readme.txt");
  Touch("Zebra.sf2");
  Touch("Bank.SF2");
  EXPECT_EQ(FindSoundFont(folder_), folder_ / "Bank.SF2");
}

TEST_F(SoundFontFolderTest, NothingWithoutABank) {
  Touch("readme.txt");
  EXPECT_FALSE(FindSoundFont(folder_).has_value());
  // A folder that does not exist gives an empty result, not an exception.
  EXPECT_FALSE(FindSoundFont(folder_ / "missing").has_value());
}

TEST_F(SoundFontFolderTest, SequencerCannotOpenASongWithoutASoundFont) {
  FluidSynthesizer synth(folder_);
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  EXPECT_FALSE(sequencer.Open((SongFolder / "TIKIR00.MID").string()));
  EXPECT_FALSE(sequencer.StatusMode().has_value());
}

TEST(FluidSequencerTest, NothingOpenMeansErrorsAndSilence) {
  FluidSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  EXPECT_FALSE(sequencer.Open((SongFolder / "NOSUCH.MID").string()));
  EXPECT_FALSE(sequencer.Play());
  EXPECT_FALSE(sequencer.StatusMode().has_value());
  // The block starts out filled with 77, so the check for silence fails if Render leaves the
  // buffer untouched.
  std::vector<std::int16_t> block(512, 77);
  sequencer.Render(block);
  EXPECT_EQ(PeakOf(block), 0);
}

class FluidSequencerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FindSoundFont()) GTEST_SKIP() << "no SoundFont in " << SystemSoundFontDir;
  }

  // Pulls `seconds` of music in blocks of the size an audio output asks for.
  std::vector<std::int16_t> Pull(double seconds) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * MixRate) * MixChannels);
    constexpr std::size_t Block = 1024 * MixChannels;
    for (std::size_t at = 0; at < out.size(); at += Block) {
      sequencer.Render(std::span(out).subspan(at, std::min(Block, out.size() - at)));
    }
    return out;
  }

  // The synthesizer and the files are declared before the sequencer that is built from them, and
  // so are also destroyed after it.
  FluidSynthesizer synth;
  fakes::LocalFileStore files;
  SampledSequencer sequencer{synth, files};
};

TEST_F(FluidSequencerSoundTest, ASongSoundsOnceItPlays) {
  ASSERT_TRUE(sequencer.Open((SongFolder / "TIKIR00.MID").string()));
  EXPECT_EQ(sequencer.StatusMode(), "stopped");
  // This pull also shows that rendering alone does not start a song.
  EXPECT_LT(PeakOf(Pull(0.5)), 16) << "an opened song waits for play (FluidSynth dithers its silence)";

  ASSERT_TRUE(sequencer.Play());
  EXPECT_EQ(sequencer.StatusMode(), "playing");
  const auto second = Pull(1.0);
  EXPECT_GT(PeakOf(second), 1000);
  EXPECT_EQ(sequencer.StatusMode(), "playing");

  sequencer.CloseAll();
  EXPECT_FALSE(sequencer.StatusMode().has_value());
  // The fade-out has to be pulled before the check for silence; 20 ms leaves room for all of it.
  Pull(0.02);  // the fade-out, 10 ms
  EXPECT_EQ(PeakOf(Pull(0.1)), 0);
}

TEST_F(FluidSequencerSoundTest, ModeTurnsToStoppedWhenTheSongEnds) {
  SmfFile file;
  file.ticksPerQuarter = 480;
  SmfTrack track;
  // The note ends at tick 240, a quarter of a second in, and the track runs on for as long again,
  // so the song's end comes from endTick and not from the last note.
  track.events = {{0, {0xC0, 0}}, {0, {0x90, 69, 100}}, {240, {0x80, 69, 0}}};
  track.endTick = 480;  // half a second at the default tempo
  file.tracks = {track};
  const auto path = fs::temp_directory_path() / "tikirama-short-song.mid";
  const auto bytes = WriteSmf(file);
  // The temporary stream is closed when the statement ends, so the file is complete before Open
  // reads it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  ASSERT_TRUE(sequencer.Open(path.string()));
  ASSERT_TRUE(sequencer.Play());
  EXPECT_GT(PeakOf(Pull(0.3)), 1000);
  // Only 0.3 of the song's 0.5 seconds have been pulled. The next pull brings the total to 0.6,
  // past the end, and the mode must then change without a call to stop.
  EXPECT_EQ(sequencer.StatusMode(), "playing");
  Pull(0.3);
  EXPECT_EQ(sequencer.StatusMode(), "stopped");
  fs::remove(path);
}

}  // namespace
}  // namespace tikirama
