// The sound channel: what each kind of request plays, what cuts off what, and
// how long a synchronous request waits, with the wait recorded, not slept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DefaultSound.h"
#include "SoundChannel.h"
#include "fakes/LocalFileStore.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

// The flags for a request whose sound is the bytes of a wave file instead of a path.
constexpr auto FromMemory = SoundFlags::ReturnAtOnce | SoundFlags::SilentIfUnplayable | SoundFlags::InMemory;

// A 16-bit mono wave file holding `frames` samples of `value`.
std::string MonoWave(int rate, std::size_t frames, std::int16_t value) {
  // Appends the low bytes of v, lowest first, as wave files store numbers: 0x1234 in two bytes
  // becomes 34 12.
  const auto put = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus two bytes per sample. 100 frames give 236.
  put(out, static_cast<std::uint32_t>(36 + 2 * frames), 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, static_cast<std::uint32_t>(rate), 4);
  put(out, static_cast<std::uint32_t>(rate * 2), 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, static_cast<std::uint32_t>(2 * frames), 4);
  // A negative sample goes out as its two's complement bit pattern: -700 is 0xFD44, written as 44
  // FD.
  for (std::size_t i = 0; i < frames; ++i) put(out, static_cast<std::uint16_t>(value), 2);
  return out;
}

// Records the waits of synchronous requests instead of sleeping.
class RecordingWait : public SoundWait {
 public:
  void Sleep(microseconds length) override { waits.push_back(length); }
  std::vector<microseconds> waits;
};

// Connects a real channel to a real mixer, with the test in the place of the output device: Play
// hands a sound over, and Pull then takes the next frames that would be heard.
class Channel : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tikirama-channel-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const auto path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::vector<std::int16_t> Pull(std::size_t frames) {
    // A frame holds one sample per mixer channel, so a mono sound is expected to appear with the
    // same value in each of them.
    std::vector<std::int16_t> block(frames * MixChannels);
    mixer_.Fill(block);
    return block;
  }
  static std::vector<std::int16_t> Filled(std::size_t frames, std::int16_t value) {
    return std::vector<std::int16_t>(frames * MixChannels, value);
  }
  // Starts a long sound, so that a later request can be seen to cut it off.
  void PlaySomethingLong() {
    // MixRate frames at MixRate last one second. The helper pulls just 10 of them, so nearly all
    // of the sound is left for a later request to cut off.
    const auto image = MonoWave(MixRate, MixRate, 4000);
    ASSERT_TRUE(channel_.Play(image, FromMemory));
    ASSERT_EQ(Pull(10), Filled(10, 4000));
  }

  fs::path dir_;
  // Time stands still, so every request starts with the next block.
  Mixer mixer_{[] { return microseconds(0); }};
  RecordingWait wait_;
  fakes::LocalFileStore files_;
  // Declared last because it is built from the three members above it.
  SoundChannel channel_{mixer_, wait_, files_};
};

TEST_F(Channel, AMemoryImagePlaysAtOnceAndReturnsWithoutWaiting) {
  const auto image = MonoWave(MixRate, 100, 1234);
  EXPECT_TRUE(channel_.Play(image, FromMemory));
  EXPECT_TRUE(wait_.waits.empty());
  EXPECT_EQ(Pull(100), Filled(100, 1234));
  EXPECT_EQ(Pull(10), Filled(10, 0));
}

TEST_F(Channel, ANewRequestCutsOffTheSoundStillPlaying) {
  PlaySomethingLong();
  // The negative value cannot be mistaken for the 4000 of the long sound or for a mixture of both.
  // The silence checked afterwards shows that the long sound does not resume.
  const auto path = WriteFile("next.wav", MonoWave(MixRate, 50, -700));
  EXPECT_TRUE(channel_.Play(path, SoundFlags::ReturnAtOnce));
  EXPECT_EQ(Pull(50), Filled(50, -700));
  EXPECT_EQ(Pull(10), Filled(10, 0));
}

TEST_F(Channel, ASynchronousRequestWaitsForTheSoundsOwnLength) {
  // The length is frames divided by the file's own rate, not the mixer's: 8820 / 11025 = 0.8 s. A
  // file without frames still counts as played and records one wait of zero.
  const struct {
    int rate;
    std::size_t frames;
    microseconds length;
  } cases[] = {{44100, 44100, microseconds(1'000'000)},
               {22050, 11025, microseconds(500'000)},
               {11025, 8820, microseconds(800'000)},
               {8000, 0, microseconds(0)}};
  for (const auto& c : cases) {
    wait_.waits.clear();
    const auto path = WriteFile("sync.wav", MonoWave(c.rate, c.frames, 100));
    EXPECT_TRUE(channel_.Play(path, SoundFlags::WaitForEnd));
    EXPECT_EQ(wait_.waits, std::vector<microseconds>{c.length}) << c.rate << " Hz, " << c.frames << " frames";
  }
}

TEST_F(Channel, AMissingFileWithoutNoDefaultPlaysTheDefaultSound) {
  PlaySomethingLong();
  const auto beep = DefaultSound();
  // The result is false although something is heard, because the requested sound itself was not
  // played. The wait lasts as long as the default sound.
  EXPECT_FALSE(channel_.Play((dir_ / "TIKIRA.WAV").string(), SoundFlags::WaitForEnd));
  EXPECT_EQ(wait_.waits, std::vector<microseconds>{beep.length});
  EXPECT_EQ(Pull(beep.Frames()), beep.samples);
  EXPECT_EQ(Pull(10), Filled(10, 0));
}

TEST_F(Channel, AnUnplayableFileWithoutNoDefaultPlaysTheDefaultSound) {
  // This file exists and begins like a wave file, but no usable chunk follows.
  const auto path = WriteFile("broken.wav", "RIFF....WAVEjunk");
  EXPECT_FALSE(channel_.Play(path, SoundFlags::ReturnAtOnce));
  EXPECT_EQ(Pull(DefaultSound().Frames()), DefaultSound().samples);
}

TEST_F(Channel, WithNoDefaultWhatCannotBePlayedIsSilenceAndStillCutsOff) {
  // Nothing at all, a bare tag, and a file cut short: 10 frames make 44 + 20 = 64 bytes, of which
  // 50 are kept, so the data ends before its stated size.
  const std::string unplayable[] = {"", "RIFF", MonoWave(MixRate, 10, 5).substr(0, 50)};
  for (const auto& image : unplayable) {
    // Restarted for each image, since silence proves a cut-off only if something was playing
    // before.
    PlaySomethingLong();
    EXPECT_FALSE(channel_.Play(image, FromMemory));
    EXPECT_EQ(Pull(100), Filled(100, 0)) << image.size() << " bytes";
  }
  PlaySomethingLong();
  EXPECT_FALSE(channel_.Play((dir_ / "missing.wav").string(), SoundFlags::SilentIfUnplayable));
  EXPECT_EQ(Pull(100), Filled(100, 0));
  // The last request did not ask to return at once, yet with nothing to play there is no wait
  // either.
  EXPECT_TRUE(wait_.waits.empty());
}

TEST(SleepingWait, LastsAtLeastTheSoundsLength) {
  SleepingWait wait;
  const auto start = std::chrono::steady_clock::now();
  wait.Sleep(microseconds(30'000));
  // Only the lower limit is tested, because a busy system may let a sleep run longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, microseconds(30'000));
}

}  // namespace
}  // namespace tikirama
