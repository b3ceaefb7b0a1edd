// The silent output that stands in for a sound device: it reads the mixer at
// the real rate, so sounds end when they would on a device, and it sleeps
// while the mixer rests.
#include <gtest/gtest.h>

#include <thread>

#include "Mixer.h"
#include "SilentOutput.h"
#include "sound_test_support.h"

namespace tikirama {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<const SoundClip> Constant(std::int16_t value, std::chrono::milliseconds length) {
  auto clip = std::make_shared<SoundClip>();
  const auto frames = static_cast<std::size_t>(length.count() * MixRate / 1000);
  clip->samples.assign(frames * MixChannels, value);
  clip->length = length;
  return clip;
}

// Whether the clip still sounds: one more frame is pulled by hand.
bool StillPlaying(Mixer& mixer) {
  std::vector<std::int16_t> frame(MixChannels);
  mixer.Fill(frame);
  return frame[0] != 0;
}

using testing::Eventually;

TEST(SilentOutput, ConsumesASoundInRealTimeNeitherFasterNorNever) {
  Mixer mixer;
  SilentOutput output;
  mixer.SetOutput(&output);
  ASSERT_TRUE(output.Open(mixer));

  // A ten-second sound is far from its end a moment later...
  mixer.Start(Constant(500, 10s));
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(StillPlaying(mixer));

  // ...and a short one is over once several times its length has passed.
  mixer.Start(Constant(500, 100ms));
  std::this_thread::sleep_for(600ms);
  EXPECT_FALSE(StillPlaying(mixer));
}

TEST(SilentOutput, ClosingStopsTheReading) {
  Mixer mixer;
  SilentOutput output;
  mixer.SetOutput(&output);
  ASSERT_TRUE(output.Open(mixer));
  output.Close();
  mixer.Start(Constant(500, 50ms));
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(StillPlaying(mixer));
}

TEST(SilentOutput, SleepsWhileTheMixerRestsAndWakesForTheNextSound) {
  Mixer mixer;
  SilentOutput output;
  mixer.SetOutput(&output);
  ASSERT_TRUE(output.Open(mixer));
  EXPECT_TRUE(Eventually([&] { return output.Resting(); })) << "nothing plays, so the reading stops";
  EXPECT_TRUE(mixer.Idle());

  mixer.Start(Constant(500, 100ms));
  EXPECT_FALSE(output.Resting());
  EXPECT_TRUE(Eventually([&] { return !StillPlaying(mixer); })) << "the woken output plays the sound through";
  EXPECT_TRUE(Eventually([&] { return output.Resting(); })) << "and rests again after it";
}

}  // namespace
}  // namespace tikirama
