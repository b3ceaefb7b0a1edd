// The game's stream as the sound server takes it, in whole frames and in
// blocks no longer than the mixer times its sounds by.
#include <gtest/gtest.h>

#include <vector>

#include "Mixer.h"
#include "StreamBlocks.h"

namespace tikirama {
namespace {

std::shared_ptr<const SoundClip> Constant(std::int16_t value, std::size_t frames) {
  auto clip = std::make_shared<SoundClip>();
  clip->samples.assign(frames * MixChannels, value);
  return clip;
}

TEST(StreamBlocks, ReadingGivesWholeFramesAndNeverRunsDry) {
  Mixer mixer([] { return std::chrono::microseconds(0); });
  StreamBlocks blocks(mixer);
  mixer.Start(Constant(-3, 4));
  // 30 bytes ask for seven and a half frames: seven whole ones come back.
  blocks.Read(30);
  EXPECT_EQ(std::vector<std::int16_t>(blocks.Samples().begin(), blocks.Samples().end()),
            (std::vector<std::int16_t>{-3, -3, -3, -3, -3, -3, -3, -3, 0, 0, 0, 0, 0, 0}));
  blocks.Read(32);
  EXPECT_EQ(blocks.Samples().size(), 16u);
}

// Counts the blocks it is asked to fill.
struct CountingStream : SoundStream {
  Pull Fill(std::span<std::int16_t> interleaved) override {
    sizes.push_back(interleaved.size() / MixChannels);
    return Pull::More;
  }
  bool Idle() const override { return false; }
  std::vector<std::size_t> sizes;
};

TEST(StreamBlocks, ALongRequestIsFilledInBlocksOfAtMost20Ms) {
  CountingStream stream;
  StreamBlocks blocks(stream);
  // 50 ms at once, as the server asks for when the stream starts.
  blocks.Read(MixRate / 20 * StreamBlocks::BytesPerFrame);
  EXPECT_EQ(stream.sizes, (std::vector<std::size_t>{MixRate / 50, MixRate / 50, MixRate / 100}));
}

}  // namespace
}  // namespace tikirama
