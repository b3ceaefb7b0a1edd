#pragma once

#include "DialogLayout.h"
#include "PlayHistoryModel.h"

namespace tikirama {

// The ids of the Play History dialog's controls. Row r (0 to 9, newest
// first) has its time, wager, three symbols, outcome and credits at
// FirstRow + 7 r and the six ids after it.
struct PlayHistoryControls {
  enum : int { Ok = 1, Heading, TimeTitle, WagerTitle, ReelsTitle, OutcomeTitle, CreditsTitle, Empty, Note, FirstRow };
  static constexpr int Time(int row) { return FirstRow + 7 * row; }
  static constexpr int Wager(int row) { return Time(row) + 1; }
  static constexpr int Symbol(int row, int reel) { return Time(row) + 2 + reel; }
  static constexpr int Outcome(int row) { return Time(row) + 5; }
  static constexpr int Credits(int row) { return Time(row) + 6; }
};

// The Play History dialog: a heading, the column titles, a row for each
// play with its three symbols at half size, the note of the history where
// there is one, and OK, the default button, at the bottom right.
DialogLayout PlayHistoryLayout(const PlayHistoryModel& model);

}  // namespace tikirama
