#pragma once

#include <cstdint>
#include <stdexcept>

namespace tikirama {

// Thrown out of LetEventsIn when the player closed the main window while a
// play was running, so the play is abandoned at once; the window's input
// handler catches it and ends the program.
class MachineClosed : public std::runtime_error {
 public:
  MachineClosed() : std::runtime_error("the machine was closed") {}
};

// The millisecond tick counter and the two ways a long activity waits.
// A front end's clock sleeps and lets its toolkit's events in meanwhile; in
// tests it is virtual: waits return at once and move time forward.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t NowMs() = 0;
  // Sleeps until the tick counter reads at least `ms`; no window events are processed.
  virtual void WaitUntil(std::uint64_t ms) = 0;
  // Processes pending window events once. May throw MachineClosed.
  virtual void LetEventsIn() = 0;
  // Keeps processing window events until the tick counter reads at least `ms`.
  // May throw MachineClosed.
  virtual void LetEventsInUntil(std::uint64_t ms) = 0;
};

}  // namespace tikirama
