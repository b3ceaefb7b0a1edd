#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "SoundOutput.h"

namespace tikirama {

// The output used when there is no sound device: a thread of its own reads
// the stream at the real rate, so the mix advances and sounds end as they
// would on a device. While the stream rests the thread sleeps until woken.
class SilentOutput : public SoundOutput {
 public:
  // How often the stream is read.
  static constexpr int TickMs = 10;

  SilentOutput() = default;
  ~SilentOutput() override;
  SilentOutput(const SilentOutput&) = delete;
  SilentOutput& operator=(const SilentOutput&) = delete;

  bool Open(SoundStream& stream) override;
  void Resume() override;
  void Close() override;

  // Whether the reading rests; for the tests.
  bool Resting() const;

 private:
  void Read();

  mutable std::mutex lock_;
  std::condition_variable wake_;
  SoundStream* stream_ = nullptr;
  bool resting_ = false;
  bool closing_ = false;
  std::thread reader_;
};

}  // namespace tikirama
