#pragma once

#include <memory>

namespace tikirama {

inline constexpr int SecondsPerDay = 24 * 60 * 60;

// The time of day on the player's clock, which the play history notes for
// every play. The game reads the system's local time; the tests set it.
class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since local midnight, 0..86399.
  virtual int SecondsSinceMidnight() = 0;
};

// The system's clock in the player's time zone.
std::unique_ptr<WallClock> MakeLocalWallClock();

}  // namespace tikirama
