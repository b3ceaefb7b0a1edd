#include <ctime>

#include "WallClock.h"

namespace tikirama {

namespace {

// The time of day of the system's clock in the player's time zone. The game
// reads it on the user-interface thread only, so localtime's shared result
// is safe to use.
class LocalWallClock final : public WallClock {
 public:
  int SecondsSinceMidnight() override {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local ? local->tm_hour * 3600 + local->tm_min * 60 + local->tm_sec : 0;
  }
};

}  // namespace

std::unique_ptr<WallClock> MakeLocalWallClock() { return std::make_unique<LocalWallClock>(); }

}  // namespace tikirama
