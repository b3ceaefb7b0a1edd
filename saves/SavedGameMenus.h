#pragma once

namespace tikirama {

// The menu commands that loading a game replays, as if the player had chosen
// the items, and the reel rebuild that ends a load. The main window
// implements it; the check marks a save writes are read through MenuMarks.
class SavedGameMenus {
 public:
  virtual ~SavedGameMenus() = default;

  // The Bet Amount command (items 0 to 2): chooses the coin and clears Wager
  // and LastWager.
  virtual void SelectBetAmount(int index) = 0;
  // The Digit Colors command (items 0 to 6).
  virtual void SelectDigitColour(int index) = 0;
  // The Spin Speed command (items 0 to 3).
  virtual void SelectSpinSpeed(int index) = 0;
  virtual void BuildReels() = 0;
};

}  // namespace tikirama
