/*
 * Splits one byte request into successive stream reads that fill a single reused buffer.
 */
#include "StreamBlocks.h"

#include <algorithm>


namespace tikirama {

Pull StreamBlocks::Read(std::size_t bytes) {
  const std::size_t frames = bytes / BytesPerFrame;
  samples_.resize(frames * MixChannels);
  // A request shorter than one frame reads nothing and returns More.
  Pull pull = Pull::More;
  for (std::size_t at = 0; at < frames;) {
    const std::size_t block = std::min(MaxBlockFrames, frames - at);
    pull = stream_.Fill(std::span(samples_).subspan(at * MixChannels, block * MixChannels));
    at += block;
  }
  return pull;
}

}  // namespace tikirama
