#pragma once

#include <functional>
#include <string>

#include "Clock.h"

namespace tikirama {

// The one way from a front end into the game for everything that may reach
// a rule that waits: the spin and coin inputs, every menu command, the
// banner's opening jackpot show. A play lets window events in while it
// waits, so the player may close the machine in the middle of one; from then
// on every point of the clock that lets events in throws MachineClosed, the
// play unwinds back to here, and the program ends once no guarded command is
// running any more. Nothing a command throws gets past Run into the
// toolkit's event loop.
class PlayGuard {
 public:
  // `clock` is the front end's clock. `endProgram` runs once, when the
  // machine has been closed and nothing guarded runs any more. `failed` is
  // told of any other error that stopped a command, after it has unwound.
  PlayGuard(Clock& clock, std::function<void()> endProgram, std::function<void(const std::string&)> failed);
  PlayGuard(const PlayGuard&) = delete;
  PlayGuard& operator=(const PlayGuard&) = delete;

  // The clock the rules and the animation wait on.
  Clock& PlayClock() { return clock_; }

  void Run(const std::function<void()>& command);

  // The player closed the machine: with nothing running the program ends at
  // once, otherwise as soon as the running command has unwound.
  void Close();
  bool Closed() const { return closed_; }
  // Whether a guarded command is running, which the close then abandons.
  bool Running() const { return depth_ > 0; }

 private:
  // The front end's clock, with every event point refused once the machine
  // has been closed.
  class ClosableClock : public Clock {
   public:
    ClosableClock(Clock& inner, const bool& closed) : inner_(inner), closed_(closed) {}
    std::uint64_t NowMs() override { return inner_.NowMs(); }
    void WaitUntil(std::uint64_t ms) override { inner_.WaitUntil(ms); }
    void LetEventsIn() override;
    void LetEventsInUntil(std::uint64_t ms) override;

   private:
    void ThrowIfClosed() const;
    Clock& inner_;
    const bool& closed_;
  };

  void EndIfClosed();

  bool closed_ = false;
  bool ended_ = false;
  int depth_ = 0;
  ClosableClock clock_;
  std::function<void()> endProgram_;
  std::function<void(const std::string&)> failed_;
};

}  // namespace tikirama
