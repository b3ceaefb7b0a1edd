// The silent output that stands in for a sound device: it reads the mixer at
// the real rate, so sounds end when they would on a device.
#include <gtest/gtest.h>

#include <QApplication>
#include <thread>

#include "AudioOutput.h"
#include "test_application.h"

namespace tikirama {
namespace {

using namespace std::chrono_literals;

// The audio thread runs an event loop, which needs the application object.
// The menu tests of this program need a widget application, so it is one.
std::shared_ptr<const SoundClip> Constant(std::int16_t value, std::chrono::milliseconds length) {
  auto clip = std::make_shared<SoundClip>();
  const auto frames = static_cast<std::size_t>(length.count() * MixRate / 1000);
  clip->samples.assign(frames * MixChannels, value);
  clip->length = length;
  return clip;
}

bool StillPlaying(MixingDevice& mixer) {
  std::vector<std::int16_t> frame(MixChannels);
  mixer.Render(frame);
  return frame[0] != 0;
}

TEST(SilentOutput, ConsumesASoundInRealTimeNeitherFasterNorNever) {
  testing::TestApp();
  MixingDevice mixer;
  AudioOutput output(mixer, OutputChoice::Silent);
  EXPECT_EQ(output.Kind(), OutputKind::Silent);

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
  testing::TestApp();
  MixingDevice mixer;
  AudioOutput output(mixer, OutputChoice::Silent);
  output.Close();
  EXPECT_EQ(output.Kind(), OutputKind::Closed);
  mixer.Start(Constant(500, 50ms));
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(StillPlaying(mixer));
}

}  // namespace
}  // namespace tikirama
