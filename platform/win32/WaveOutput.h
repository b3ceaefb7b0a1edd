#pragma once

#include <memory>

#include "SoundOutput.h"

namespace tikirama::win32 {

// The game's sound output on Windows: the system's wave device, fed with the
// mix by a thread of its own in a few short blocks, so that a sound starts
// within a block or two of its request. The thread is needed because a
// synchronous sound blocks the user-interface thread for the whole sound.
// While the mixer has nothing to play the thread sleeps, writes nothing and
// lets the device go; the next sound opens it again.
// Without a wave device Open fails, and the game plays on a silent output.
// The output's device and its thread are one Device, made by Open and
// dropped by Close.
class WaveOutput : public SoundOutput {
 public:
  static constexpr int Blocks = 4;
  static constexpr int BlockMs = 15;

  WaveOutput();
  ~WaveOutput() override;
  WaveOutput(const WaveOutput&) = delete;
  WaveOutput& operator=(const WaveOutput&) = delete;

  bool Open(SoundStream& stream) override;
  void Resume() override;
  void Close() override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace tikirama::win32
