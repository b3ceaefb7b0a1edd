// Feeds the wave reader arbitrary files: a sound it returns is in the mix
// format and as long as it says, and a refusal always gives its reason.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCheck.h"
#include "WaveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = tikirama::ReadWave(std::span<const char>(reinterpret_cast<const char*>(data), size));
  FUZZ_REQUIRE(read.clip.has_value() == read.error.empty());
  if (!read.clip) return 0;
  const auto& clip = *read.clip;
  FUZZ_REQUIRE(clip.samples.size() % tikirama::MixChannels == 0);
  FUZZ_REQUIRE(clip.length.count() >= 0);
  // The mixer plays the samples and a synchronous request waits the length:
  // both come from the same file and may differ by a frame at most.
  const auto framesOfLength = clip.length.count() * tikirama::MixRate / 1'000'000;
  const auto frames = static_cast<long long>(clip.Frames());
  FUZZ_REQUIRE(frames - framesOfLength <= 1 && framesOfLength - frames <= 1);
  return 0;
}
