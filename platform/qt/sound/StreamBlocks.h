#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "SampleSource.h"
#include "SoundOutput.h"

namespace tikirama {

// The game's stream as the sound server takes it: a request for some bytes
// is answered with as many whole frames, read from the stream in blocks of
// at most MaxBlockFrames, since the stream times its sounds by its blocks.
// The stream never runs dry: silence follows the last sound.
class StreamBlocks {
 public:
  static constexpr std::size_t BytesPerFrame = MixChannels * sizeof(std::int16_t);
  static constexpr std::size_t MaxBlockFrames = MixRate / 50;  // 20 ms

  explicit StreamBlocks(SoundStream& stream) : stream_(stream) {}

  // Reads the whole frames that fit in `bytes`, which Samples() then holds;
  // Pause when the stream's last block asked for one.
  Pull Read(std::size_t bytes);
  std::span<const std::int16_t> Samples() const { return samples_; }
  bool Idle() const { return stream_.Idle(); }

 private:
  SoundStream& stream_;
  std::vector<std::int16_t> samples_;
};

}  // namespace tikirama
