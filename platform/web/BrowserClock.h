#pragma once

#include <cstdint>
#include <functional>

#include "BrowserEvents.h"
#include "Clock.h"
#include "SoundWait.h"

namespace tikirama::web {

// The game's clock in the browser. Its waits give the thread back to the
// browser (the module sleeps through Asyncify), so the page stays alive and
// the canvas shows what was drawn; the waits that let events in hand the
// queued events to `dispatch`, and every wait feeds the sound output through
// `feedSound` when it wakes. Whether the machine has been closed is the play
// guard's to know: the clock asks `closed` after every event and a wait that
// lets events in returns at once when it says yes.
class BrowserClock : public Clock {
 public:
  BrowserClock(std::function<void(const BrowserEvent&)> dispatch, std::function<void()> feedSound,
               std::function<bool()> closed);

  std::uint64_t NowMs() override;
  void WaitUntil(std::uint64_t ms) override;
  void LetEventsIn() override;
  void LetEventsInUntil(std::uint64_t ms) override;

  // Hands every queued event to the game, up to one that closes the
  // machine; the idle loop calls it too.
  void DispatchWaiting();

 private:
  bool Closed() const { return closed_ && closed_(); }

  std::function<void(const BrowserEvent&)> dispatch_;
  std::function<void()> feedSound_;
  std::function<bool()> closed_;
  double start_;
};

// How a synchronous sound (the win and lose sounds) waits in the browser:
// like the clock's waits that let no events in, giving the browser the
// thread and feeding the sound output meanwhile, so the sound is heard
// while the game waits for its end.
class BrowserSoundWait : public SoundWait {
 public:
  explicit BrowserSoundWait(BrowserClock& clock) : clock_(clock) {}
  void Sleep(std::chrono::microseconds length) override;

 private:
  BrowserClock& clock_;
};

}  // namespace tikirama::web
