#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <thread>
#include <vector>

namespace tikirama::win32 {

// The game's one sound output: the system's wave device, fed with the mix
// by a thread of its own in a few short blocks, so a sound starts within
// about a block's length of its request. The thread is needed because a
// synchronous sound blocks the user-interface thread for the whole sound.
// Without a wave device the output stays closed and the game is silent.
class WaveOutput {
 public:
  // Interleaved stereo 16-bit frames at `rate` frames a second; `render`
  // fills a block with the next part of the mix and runs on the output's
  // thread.
  using Render = std::function<void(std::span<std::int16_t>)>;

  WaveOutput(int rate, Render render);
  ~WaveOutput();
  WaveOutput(const WaveOutput&) = delete;
  WaveOutput& operator=(const WaveOutput&) = delete;

  // Whether a device plays the mix.
  bool Open() const { return device_ != nullptr; }

  static constexpr int Blocks = 4;
  static constexpr int BlockMs = 20;

 private:
  void Feed();
  void Fill(int block);

  Render render_;
  HWAVEOUT device_ = nullptr;
  HANDLE blockDone_ = nullptr;
  std::array<std::vector<std::int16_t>, Blocks> samples_;
  std::array<WAVEHDR, Blocks> headers_{};
  std::atomic<bool> stopping_{false};
  std::thread feeder_;
};

}  // namespace tikirama::win32
