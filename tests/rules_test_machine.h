#pragma once

#include <array>
#include <stdexcept>

#include "GameRules.h"
#include "fakes/FakeSystemLayer.h"

namespace tikirama::testing {

// A machine on the fake system layer, started like the game starts one: a
// new game in `theme`, 500 credits, the bet "$1". The call log starts empty.
struct TestMachine {
  explicit TestMachine(int theme = 0) {
    session.AppDir = "/game";
    rules.NewGame(theme);
    system.log.Clear();
  }

  // Queues one spin whose pay line shows codes a, b and c on the theme's
  // strips, with the middle reel in the variant it will have then.
  void QueuePayLine(int a, int b, int c, StripVariant middle = StripVariant::Normal) {
    system.random.QueueSpin(StopsShowing({a, b, c}, middle));
  }

  // The first stops of the theme's strips that carry the given codes.
  std::array<int, ReelCount> StopsShowing(const std::array<int, ReelCount>& codes,
                                          StripVariant middle = StripVariant::Normal) const {
    std::array<int, ReelCount> stops{};
    for (std::size_t r = 0; r < codes.size(); ++r) {
      const auto& strip = ThemeStrip(session.CurrentTheme, static_cast<int>(r), r == 1 ? middle : StripVariant::Normal);
      int k = 0;
      while (k < StopsPerReel && strip[static_cast<std::size_t>(k)] != codes[r]) ++k;
      if (k == StopsPerReel) throw std::invalid_argument("no such symbol on this reel");
      stops[r] = k;
    }
    return stops;
  }

  void InsertCoins(int coins) {
    for (int i = 0; i < coins; ++i) rules.InsertCoin();
  }

  Cents& Pool() { return session.Jackpot[static_cast<std::size_t>(session.CurrentTheme)]; }

  GameSession session;
  fakes::FakeSystemLayer system;
  GameRules rules{session, system.Layer()};
};

}  // namespace tikirama::testing
