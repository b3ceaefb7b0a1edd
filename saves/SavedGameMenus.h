#pragma once

namespace tikirama {

// What loading and saving a game needs of the main window: the three menu
// commands a slot replays, as if the player had chosen the items, the reel
// rebuild that ends a load, and the check marks a save writes. The main
// window implements it.
class SavedGameMenus {
 public:
  virtual ~SavedGameMenus() = default;

  // The Bet Amount command: chooses the coin and clears Wager and LastWager.
  virtual void SelectBetAmount(int index) = 0;
  // The Digit Colors command (items 0 to 6).
  virtual void mnuDigits_Click(int index) = 0;
  // The Spin Speed command (items 0 to 3).
  virtual void mnuSpeed_Click(int index) = 0;
  virtual void BuildReels() = 0;

  // The first checked item of each menu, or -1 when none is checked.
  virtual int CheckedBet() const = 0;
  virtual int CheckedDigits() const = 0;
  virtual int CheckedSpeed() const = 0;
};

}  // namespace tikirama
