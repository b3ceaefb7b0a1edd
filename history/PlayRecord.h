#pragma once

#include "PlayRecorder.h"

namespace tikirama {

// One play as the play history keeps it: the theme, the time of day, the
// coin it was played with and what the spin itself was and paid.
struct PlayRecord {
  int Theme = 0;
  int SecondsOfDay = 0;  // 0..86399
  int CoinValue = 1;     // credits per coin: 10, 5 or 1
  SpinResult Spin;

  friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
};

// The number of plays kept per theme.
inline constexpr int KeptPlays = 10;

}  // namespace tikirama
