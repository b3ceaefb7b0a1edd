// The wave reader against files written by sox, and against hand-made chunk
// layouts that sox does not write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "WaveReader.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;

// Feeds wave files to ReadWave and checks that it gives either a clip in the mix format or an
// error that names the reason. The first half has sox write real files into a temporary folder,
// reads them back as bytes and compares length, frame count, peak and channels; those tests are
// skipped where sox is missing. The second half needs no tool: small helpers nest chunks inside a
// RIFF header as strings, so that order, padding and sizes can be chosen to the byte.
std::vector<char> FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Samples are widened to int first, so that -32768, which has no positive counterpart in 16 bits,
// counts as 32768.
int Peak(const SoundClip& clip) {
  int peak = 0;
  for (const auto s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// A test name made of the letters and digits of a case description.
std::string Identifier(const char* what) {
  // Parameterised test names may hold only letters, digits and underscores: "8-bit 11025 Hz mono"
  // becomes "8bit11025Hzmono". Two descriptions that differ only in other characters would clash.
  std::string name;
  for (const char* c = what; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

class SoxWaves : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("sox --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("tikirama-wave-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code, remove_all reports trouble instead of throwing, so a failed clean-up
    // does not fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  // Writes a file with sox; `options` come before the file name, `effects` after it.
  fs::path Sox(const std::string& options, const std::string& effects) {
    // One fixed name for each test's folder: a second call within a test overwrites the first
    // file.
    const auto path = dir_ / "made.wav";
    // With -n sox reads no input; the sound and its length come from the synth effect.
    const auto command = "sox -n " + options + " " + path.string() + " " + effects + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
  }
  fs::path dir_;
};

struct PlayableCase {
  const char* what;
  const char* options;
  const char* effects;
  std::chrono::microseconds length;
  bool channelsDiffer;
};

class PlayableWaves : public SoxWaves, public ::testing::WithParamInterface<PlayableCase> {};

TEST_P(PlayableWaves, DecodeToTheMixFormatWithTheirOwnLength) {
  const auto& c = GetParam();
  const auto read = ReadWave(FileBytes(Sox(c.options, c.effects)));
  ASSERT_TRUE(read.clip) << read.error;
  EXPECT_EQ(read.clip->length, c.length);
  // The frame count follows the mix rate, not the file's. The 11025 Hz case holds 4410 frames of
  // its own, but its 400000 microseconds must come out as two fifths of MixRate.
  EXPECT_EQ(read.clip->Frames(), static_cast<std::size_t>(c.length.count() * MixRate / 1'000'000));
  // Each case is written at half of full scale.
  EXPECT_NEAR(Peak(*read.clip), 16384, 400);
  // Samples are interleaved left and right. A mono file must give two equal channels, while the
  // stereo case plays 440 Hz against 660 Hz and so must differ somewhere.
  bool differ = false;
  for (std::size_t i = 0; i < read.clip->samples.size(); i += 2)
    differ = differ || read.clip->samples[i] != read.clip->samples[i + 1];
  EXPECT_EQ(differ, c.channelsDiffer);
}

INSTANTIATE_TEST_SUITE_P(
    Sox, PlayableWaves,
    ::testing::Values(
        PlayableCase{"8-bit 11025 Hz mono", "-r 11025 -b 8 -c 1 -e unsigned-integer", "synth 0.4 sine 440 vol 0.5",
                     std::chrono::microseconds(400000), false},
        PlayableCase{"16-bit 44100 Hz stereo", "-r 44100 -b 16 -c 2", "synth 0.25 sine 440 sine 660 vol 0.5",
                     std::chrono::microseconds(250000), true},
        PlayableCase{"16-bit 22050 Hz mono", "-r 22050 -b 16 -c 1", "synth 0.1 sine 1000 vol 0.5",
                     std::chrono::microseconds(100000), false}),
    [](const auto& info) { return Identifier(info.param.what); });

struct RefusedCase {
  const char* what;
  const char* options;
  const char* reason;
};

class RefusedWaves : public SoxWaves, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedWaves, AreRefusedWithAReason) {
  const auto& c = GetParam();
  const auto read = ReadWave(FileBytes(Sox(c.options, "synth 0.1 sine 440 vol 0.5")));
  EXPECT_FALSE(read.clip);
  // Only a part of the message is matched, so its other words may change as long as the reason
  // stays in it.
  EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Sox, RefusedWaves,
                         ::testing::Values(RefusedCase{"float", "-r 44100 -e floating-point -b 32", "not uncompressed PCM"},
                                           RefusedCase{"a-law", "-r 8000 -e a-law -b 8", "not uncompressed PCM"},
                                           RefusedCase{"24-bit", "-r 44100 -b 24", "24-bit"},
                                           RefusedCase{"three channels", "-r 44100 -b 16 -c 3", "3 channels"}),
                         [](const auto& info) { return Identifier(info.param.what); });

TEST_F(SoxWaves, AFileCutShortInItsDataIsRefused) {
  const auto path = Sox("-r 44100 -b 16 -c 1", "synth 0.2 sine 440 vol 0.5");
  // The header is untouched and still promises 0.2 seconds, 17640 bytes of samples, which is more
  // than half the file can hold.
  fs::resize_file(path, fs::file_size(path) / 2);
  const auto read = ReadWave(FileBytes(path));
  EXPECT_FALSE(read.clip);
  EXPECT_NE(read.error.find("cut short"), std::string::npos) << read.error;
}

// Hand-made files: a canonical header around chunks of our choosing.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  // The size is written as four bytes, lowest first: a body of 3 bytes gives 3, 0, 0, 0.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((body.size() >> (8 * i)) & 0xFF));
  out += body;
  // Chunks start at even offsets, so an odd body gets a filler byte that its size does not count:
  // "odd" is stored as 4 bytes under a size of 3.
  if (body.size() % 2) out.push_back('\0');
  return out;
}

// Builds the 16-byte format body: coding and channels in two bytes each, frame rate and byte rate
// in four each, then frame size and sample width in two each. At 44100 Hz the byte rate is 88200.
std::string MonoPcmFormat(int rate) {
  const int values[] = {1, 1};  // PCM, one channel
  std::string body;
  for (const int v : values) body += std::string{static_cast<char>(v), '\0'};
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>((rate >> (8 * i)) & 0xFF));
  const int byteRate = rate * 2;
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>((byteRate >> (8 * i)) & 0xFF));
  // The brace list keeps the zero bytes; a plain string literal would end at the first one.
  body += std::string{'\2', '\0', '\x10', '\0'};  // two bytes a frame, 16 bits
  return Chunk("fmt ", body);
}

// The outer size covers the "WAVE" mark as well as the chunks.
std::string Riff(const std::string& chunks) { return Chunk("RIFF", "WAVE" + chunks); }

WaveReadResult Read(const std::string& file) { return ReadWave(std::span<const char>(file.data(), file.size())); }

TEST(HandMadeWaves, UnknownChunksAreSkippedWhereverTheyStand) {
  const std::string data = Chunk("data", std::string{'\x10', '\x27', '\xF0', '\xD8'});  // 10000, -10000
  // An odd-sized chunk comes before the format, so a reader that forgot the filler byte would miss
  // the format; another chunk parts the format from the data.
  const auto read = Read(Riff(Chunk("LIST", "odd") + MonoPcmFormat(44100) + Chunk("fact", "abcd") + data));
  ASSERT_TRUE(read.clip) << read.error;
  // Two mono frames become four samples, each value repeated for left and right.
  EXPECT_EQ(read.clip->samples, (std::vector<std::int16_t>{10000, 10000, -10000, -10000}));
}

TEST(HandMadeWaves, WhatIsNoWaveIsRefused) {
  const struct {
    std::string file;
    const char* reason;
  } cases[] = {
      {"", "not a RIFF wave file"},
      {"RIFF\4\0\0\0AVI ", "not a RIFF wave file"},
      {Riff(Chunk("data", "ab") + MonoPcmFormat(44100)), "before its format"},
      {Riff(MonoPcmFormat(44100)), "no sound data"},
      {Riff(Chunk("LIST", "x")), "no format chunk"},
      {Riff(MonoPcmFormat(1000) + Chunk("data", "ab")), "1000 Hz"},
  };
  // Each refusal must carry its own reason. A file with neither format nor data is blamed on the
  // format, so that lack is reported ahead of missing data.
  for (const auto& c : cases) {
    const auto read = Read(c.file);
    EXPECT_FALSE(read.clip) << c.reason;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
  }
}

TEST(HandMadeWaves, ASoundLongerThanAMinuteIsRefused) {
  // 4000 frames of two bytes a second: a minute is 480000 bytes.
  const auto minute = Read(Riff(MonoPcmFormat(4000) + Chunk("data", std::string(480000, '\0'))));
  ASSERT_TRUE(minute.clip) << minute.error;
  // 480000 bytes are 240000 frames, at 4000 a second exactly 60 seconds, and the limit itself is
  // still accepted. The file below has one frame more, 250 microseconds too long.
  EXPECT_EQ(minute.clip->length.count(), 60'000'000);
  const auto longer = Read(Riff(MonoPcmFormat(4000) + Chunk("data", std::string(480002, '\0'))));
  EXPECT_FALSE(longer.clip);
  EXPECT_EQ(longer.error, "the sound lasts longer than a minute");
}

TEST(HandMadeWaves, AnEmptyDataChunkIsASoundOfNoLength) {
  const auto read = Read(Riff(MonoPcmFormat(44100) + Chunk("data", "")));
  // Emptiness is no error: the clip is there but holds no samples, unlike a refusal, which gives
  // no clip.
  ASSERT_TRUE(read.clip) << read.error;
  EXPECT_TRUE(read.clip->samples.empty());
  EXPECT_EQ(read.clip->length.count(), 0);
}

}  // namespace
}  // namespace tikirama
