// The mixer, driven as the audio output drives it: by pulling blocks.
#include <gtest/gtest.h>

#include <vector>

#include "MixingDevice.h"

namespace tikirama {
namespace {

std::shared_ptr<const SoundClip> Constant(std::int16_t value, std::size_t frames) {
  auto clip = std::make_shared<SoundClip>();
  clip->samples.assign(frames * MixChannels, value);
  clip->length = std::chrono::microseconds(static_cast<std::int64_t>(frames) * 1'000'000 / MixRate);
  return clip;
}

std::vector<std::int16_t> Pull(MixingDevice& mixer, std::size_t frames) {
  std::vector<std::int16_t> block(frames * MixChannels, 12345);  // not silence, to see it overwritten
  mixer.Render(block);
  return block;
}

std::vector<std::int16_t> Filled(std::size_t frames, std::int16_t value) {
  return std::vector<std::int16_t>(frames * MixChannels, value);
}

// Plays a fixed sample value, as a stand-in for the music synthesizer.
class SteadyMusic : public SampleSource {
 public:
  explicit SteadyMusic(std::int16_t value) : value_(value) {}
  void Render(std::span<std::int16_t> frames) override {
    std::fill(frames.begin(), frames.end(), value_);
    ++blocks;
  }
  int blocks = 0;

 private:
  std::int16_t value_;
};

TEST(Mixer, IsSilentWhenNothingPlays) {
  MixingDevice mixer;
  EXPECT_EQ(Pull(mixer, 64), Filled(64, 0));
}

TEST(Mixer, ANewSoundCutsOffTheOldOneAtOnceAndForGood) {
  MixingDevice mixer;
  mixer.Start(Constant(1000, 500));
  EXPECT_EQ(Pull(mixer, 100), Filled(100, 1000));
  mixer.Start(Constant(-2000, 50));
  EXPECT_EQ(Pull(mixer, 50), Filled(50, -2000));
  // The first sound does not come back after the second has ended.
  EXPECT_EQ(Pull(mixer, 100), Filled(100, 0));
}

TEST(Mixer, StopCutsOffTheSound) {
  MixingDevice mixer;
  mixer.Start(Constant(1000, 500));
  mixer.Stop();
  EXPECT_EQ(Pull(mixer, 10), Filled(10, 0));
}

TEST(Mixer, ASoundEndsWithItsLastFrameAndSilenceFollows) {
  MixingDevice mixer;
  mixer.Start(Constant(700, 150));
  EXPECT_EQ(Pull(mixer, 100), Filled(100, 700));
  auto expected = Filled(100, 0);
  std::fill_n(expected.begin(), 50 * MixChannels, std::int16_t{700});
  EXPECT_EQ(Pull(mixer, 100), expected);
}

TEST(Mixer, AddsMusicToTheEffectWithSaturation) {
  const struct {
    std::int16_t music, effect, mixed;
  } cases[] = {{1000, 2000, 3000}, {30000, 10000, 32767}, {-30000, -10000, -32768}, {-5000, 5000, 0}};
  for (const auto& c : cases) {
    MixingDevice mixer;
    SteadyMusic music(c.music);
    mixer.SetMusicSource(&music);
    mixer.Start(Constant(c.effect, 10));
    EXPECT_EQ(Pull(mixer, 10), Filled(10, c.mixed)) << c.music << " + " << c.effect;
    EXPECT_EQ(Pull(mixer, 10), Filled(10, c.music)) << "music alone after the effect";
  }
}

TEST(Mixer, AMusicSourceTakenOutIsNoLongerCalled) {
  MixingDevice mixer;
  SteadyMusic music(100);
  mixer.SetMusicSource(&music);
  Pull(mixer, 10);
  mixer.SetMusicSource(nullptr);
  EXPECT_EQ(Pull(mixer, 10), Filled(10, 0));
  EXPECT_EQ(music.blocks, 1);
}

TEST(Mixer, ReadingAsADeviceGivesWholeFramesAndNeverRunsDry) {
  MixingDevice mixer;
  mixer.Start(Constant(-3, 4));
  std::vector<std::int16_t> block(16, 99);
  // 30 bytes ask for seven and a half frames: seven whole ones come back.
  EXPECT_EQ(mixer.read(reinterpret_cast<char*>(block.data()), 30), 28);
  EXPECT_EQ(std::vector<std::int16_t>(block.begin(), block.begin() + 14),
            (std::vector<std::int16_t>{-3, -3, -3, -3, -3, -3, -3, -3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(mixer.read(reinterpret_cast<char*>(block.data()), 32), 32);
  EXPECT_GT(mixer.bytesAvailable(), 0);
}

}  // namespace
}  // namespace tikirama
