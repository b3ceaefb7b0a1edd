// The nine generated songs, the SoundFont search and the sequencer playing a
// song through FluidSynth into the mixer's format. No sound device is used:
// the samples are pulled as the mixer would pull them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SmfReader.h"
#include "SmfWriter.h"
#include "SongTimeline.h"
#include "SoundFontLocator.h"
#include "SynthSequencer.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

const fs::path SongFolder{TIKIRAMA_BIN_DIR};

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SongNames() {
  std::vector<std::string> names;
  for (char theme : {'0', '1', '2'}) {
    for (char song : {'0', '1', '2'}) names.push_back(std::string("TIKIR") + theme + song + ".MID");
  }
  return names;
}

int PeakOf(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

TEST(GeneratedSongsTest, EverySongIsAMidiFileOfFortyFiveToNinetySeconds) {
  for (const auto& name : SongNames()) {
    const auto path = SongFolder / name;
    ASSERT_TRUE(fs::exists(path)) << name;
    const auto file = ReadSmf(FileBytes(path));
    ASSERT_TRUE(file.has_value()) << name;
    EXPECT_EQ(file->format, 1) << name;
    const SongTimeline timeline = MakeTimeline(*file);
    const double seconds = timeline.lengthMicros / 1e6;
    EXPECT_GE(seconds, 45.0) << name;
    EXPECT_LE(seconds, 90.0) << name;

    // Every song chooses its instruments and plays notes on them, drums included.
    bool programChange = false, melodicNote = false, drumNote = false;
    for (const auto& m : timeline.messages) {
      programChange |= (m.bytes[0] & 0xF0) == 0xC0;
      if ((m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0) ((m.bytes[0] & 0x0F) == 9 ? drumNote : melodicNote) = true;
    }
    EXPECT_TRUE(programChange && melodicNote && drumNote) << name;
  }
}

TEST(GeneratedSongsTest, SongsOfOneThemeDiffer) {
  const auto names = SongNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_NE(FileBytes(SongFolder / names[i]), FileBytes(SongFolder / names[j])) << names[i] << " " << names[j];
    }
  }
}

class SoundFontFolderTest : public ::testing::Test {
 protected:
  SoundFontFolderTest() : folder_(fs::temp_directory_path() / ("tikirama-sf2-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~SoundFontFolderTest() override { fs::remove_all(folder_); }

  void Touch(const std::string& name) { std::ofstream(folder_ / name) << "sf2"; }

  fs::path folder_;
};

TEST_F(SoundFontFolderTest, PrefersTheTimidityBank) {
  Touch("Another.sf2");
  Touch("TimGM6mb.sf2");
  EXPECT_EQ(FindSoundFont(folder_), folder_ / "TimGM6mb.sf2");
}

TEST_F(SoundFontFolderTest, FallsBackToTheFirstBankByName) {
  Touch("readme.txt");
  Touch("Zebra.sf2");
  Touch("Bank.SF2");
  EXPECT_EQ(FindSoundFont(folder_), folder_ / "Bank.SF2");
}

TEST_F(SoundFontFolderTest, NothingWithoutABank) {
  Touch("readme.txt");
  EXPECT_FALSE(FindSoundFont(folder_).has_value());
  EXPECT_FALSE(FindSoundFont(folder_ / "missing").has_value());
}

TEST_F(SoundFontFolderTest, SequencerCannotOpenASongWithoutASoundFont) {
  SynthSequencer sequencer(folder_);
  EXPECT_FALSE(sequencer.Open((SongFolder / "TIKIR00.MID").string()));
  EXPECT_FALSE(sequencer.StatusMode().has_value());
}

TEST(SynthSequencerTest, NothingOpenMeansErrorsAndSilence) {
  SynthSequencer sequencer;
  EXPECT_FALSE(sequencer.Open((SongFolder / "NOSUCH.MID").string()));
  EXPECT_FALSE(sequencer.Play());
  EXPECT_FALSE(sequencer.StatusMode().has_value());
  std::vector<std::int16_t> block(512, 77);
  sequencer.Render(block);
  EXPECT_EQ(PeakOf(block), 0);
}

class SynthSequencerSoundTest : public ::testing::Test {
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

  SynthSequencer sequencer;
};

TEST_F(SynthSequencerSoundTest, ASongSoundsOnceItPlays) {
  ASSERT_TRUE(sequencer.Open((SongFolder / "TIKIR00.MID").string()));
  EXPECT_EQ(sequencer.StatusMode(), "stopped");
  EXPECT_LT(PeakOf(Pull(0.5)), 16) << "an opened song waits for play (FluidSynth dithers its silence)";

  ASSERT_TRUE(sequencer.Play());
  EXPECT_EQ(sequencer.StatusMode(), "playing");
  const auto second = Pull(1.0);
  EXPECT_GT(PeakOf(second), 1000);
  EXPECT_EQ(sequencer.StatusMode(), "playing");

  sequencer.CloseAll();
  EXPECT_FALSE(sequencer.StatusMode().has_value());
  EXPECT_EQ(PeakOf(Pull(0.1)), 0);
}

TEST_F(SynthSequencerSoundTest, ModeTurnsToStoppedWhenTheSongEnds) {
  SmfFile file;
  file.ticksPerQuarter = 480;
  SmfTrack track;
  track.events = {{0, {0xC0, 0}}, {0, {0x90, 69, 100}}, {240, {0x80, 69, 0}}};
  track.endTick = 480;  // half a second at the default tempo
  file.tracks = {track};
  const auto path = fs::temp_directory_path() / "tikirama-short-song.mid";
  const auto bytes = WriteSmf(file);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  ASSERT_TRUE(sequencer.Open(path.string()));
  ASSERT_TRUE(sequencer.Play());
  EXPECT_GT(PeakOf(Pull(0.3)), 1000);
  EXPECT_EQ(sequencer.StatusMode(), "playing");
  Pull(0.3);
  EXPECT_EQ(sequencer.StatusMode(), "stopped");
  fs::remove(path);
}

}  // namespace
}  // namespace tikirama
