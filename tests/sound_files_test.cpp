// The seventeen wave sounds the build writes beside the program: standard
// files of the right lengths and level that start and end at silence, made
// anew with the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "WaveReader.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint32_t Little(const std::vector<char>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

struct SoundCase {
  const char* name;
  milliseconds shortest, longest;
};

const SoundCase Sounds[] = {
    {"TIKIR9.WAV", milliseconds(15), milliseconds(60)},     // spin tick, restarted every reel drawn
    {"TIKIR6.WAV", milliseconds(100), milliseconds(400)},   // reel stop
    {"TIKIR7.WAV", milliseconds(150), milliseconds(700)},   // coin
    {"TIKIRG.WAV", milliseconds(15), milliseconds(25)},     // credit, repeated every 25 ms
    {"TIKIR8.WAV", milliseconds(450), milliseconds(560)},   // siren, repeated every 12 show steps
    {"TIKIRA.WAV", milliseconds(500), milliseconds(1500)},  {"TIKIRB.WAV", milliseconds(500), milliseconds(1500)},
    {"TIKIRC.WAV", milliseconds(500), milliseconds(1500)},  {"TIKIRD.WAV", milliseconds(500), milliseconds(1500)},
    {"TIKIRE.WAV", milliseconds(500), milliseconds(1500)},  {"TIKIR0.WAV", milliseconds(500), milliseconds(1500)},
    {"TIKIR1.WAV", milliseconds(500), milliseconds(1500)},  {"TIKIR2.WAV", milliseconds(500), milliseconds(1500)},
    {"TIKIR3.WAV", milliseconds(500), milliseconds(1500)},  {"TIKIR4.WAV", milliseconds(500), milliseconds(1500)},
    {"TIKIR5.WAV", milliseconds(500), milliseconds(1500)},  {"TIKIRF.WAV", milliseconds(500), milliseconds(1500)},
};

class GeneratedSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSound, IsAStandardPcmFileOfTheRightLengthAndLevel) {
  const auto& c = GetParam();
  const auto bytes = FileBytes(fs::path(TIKIRAMA_BIN_DIR) / c.name);
  ASSERT_GE(bytes.size(), 44u) << c.name << " is missing";
  EXPECT_EQ(Little(bytes, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Little(bytes, 24, 4), 44100u) << "rate";
  EXPECT_EQ(Little(bytes, 34, 2), 16u) << "bits";

  const auto read = ReadWave(bytes);
  ASSERT_TRUE(read.clip) << read.error;
  EXPECT_GE(read.clip->length, c.shortest);
  EXPECT_LE(read.clip->length, c.longest);

  const auto& s = read.clip->samples;
  int peak = 0;
  for (const auto v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // The sounds are levelled by loudness (loudness_test); their peaks only
  // have to keep clear of clipping and of the noise floor.
  const double peakDb = 20 * std::log10(peak / 32768.0);
  EXPECT_GT(peakDb, -30.0);
  EXPECT_LE(peakDb, -1.0);
  // Starting and ending near silence is what keeps a sound from clicking.
  EXPECT_LT(std::abs(s.front()), 330);
  EXPECT_LT(std::abs(s.back()), 330);
}

INSTANTIATE_TEST_SUITE_P(Build, GeneratedSound, ::testing::ValuesIn(Sounds),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 6); });

TEST(GeneratedSounds, AreTheSameBytesEveryTimeTheyAreMade) {
  const auto dir = fs::temp_directory_path() / ("tikirama-synth-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto command = std::string(TIKIRAMA_SOUND_SYNTH) + " " + TIKIRAMA_SOUND_SCORE + " " + dir.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& c : Sounds)
    EXPECT_EQ(FileBytes(dir / c.name), FileBytes(fs::path(TIKIRAMA_BIN_DIR) / c.name)) << c.name;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tikirama
