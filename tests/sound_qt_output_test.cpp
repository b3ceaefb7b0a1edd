// The reader the Qt audio sink pulls the game's stream through.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <vector>

#include "Mixer.h"
#include "StreamReader.h"

namespace tikirama {
namespace {

std::shared_ptr<const SoundClip> Constant(std::int16_t value, std::size_t frames) {
  auto clip = std::make_shared<SoundClip>();
  clip->samples.assign(frames * MixChannels, value);
  return clip;
}

TEST(StreamReader, ReadingGivesWholeFramesAndNeverRunsDry) {
  Mixer mixer([] { return std::chrono::microseconds(0); });
  StreamReader reader(mixer, nullptr);
  mixer.Start(Constant(-3, 4));
  std::vector<std::int16_t> block(16, 99);
  // 30 bytes ask for seven and a half frames: seven whole ones come back.
  EXPECT_EQ(reader.read(reinterpret_cast<char*>(block.data()), 30), 28);
  EXPECT_EQ(std::vector<std::int16_t>(block.begin(), block.begin() + 14),
            (std::vector<std::int16_t>{-3, -3, -3, -3, -3, -3, -3, -3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(reader.read(reinterpret_cast<char*>(block.data()), 32), 32);
  EXPECT_GT(reader.bytesAvailable(), 0);
}

}  // namespace
}  // namespace tikirama
