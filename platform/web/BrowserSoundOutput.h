#pragma once

#include <cstdint>
#include <vector>

#include "SoundOutput.h"

namespace tikirama::web {

// The game's mix on the page's Web Audio output. The audio callback of the
// page may not call into the game (the game may be waiting), so the game
// fills the page's queue of samples itself, a few blocks ahead, whenever it
// has the thread: at every wake of the clock's waits and of the idle loop,
// which the page wakes when its queue runs low. When the mixer answers
// Pause nothing is filled until Resume, and the page lets its audio context
// rest once the queue has played out.
class BrowserSoundOutput : public SoundOutput {
 public:
  // The frames of one block, and how many the page should hold ahead.
  static constexpr int BlockFrames = 1024;
  static constexpr int AheadFrames = 6 * BlockFrames;

  bool Open(SoundStream& stream) override;
  void Resume() override;
  void Close() override;

  // Tops the page's queue up to AheadFrames while the mix plays.
  void Feed();

 private:
  SoundStream* stream_ = nullptr;
  bool resting_ = true;
  std::vector<std::int16_t> block_ = std::vector<std::int16_t>(BlockFrames * 2);
};

}  // namespace tikirama::web
