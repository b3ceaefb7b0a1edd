#pragma once

#include "Machine.h"
#include "SavedGameMenus.h"

namespace tikirama {

// The machine's side of loading and saving a game: the menu commands a
// loaded slot replays and the check marks a save writes.
class MachineSavedGameMenus : public SavedGameMenus {
 public:
  explicit MachineSavedGameMenus(Machine& machine) : machine_(machine) {}

  void SelectBetAmount(int index) override { machine_.Rules().SelectBetAmount(index); }
  void mnuDigits_Click(int index) override { machine_.ChooseDigitColor(index); }
  void mnuSpeed_Click(int index) override { machine_.ChooseSpinSpeed(index); }
  void BuildReels() override { machine_.Rules().BuildReels(); }

  int CheckedBet() const override { return machine_.Marks().CheckedIndex(MenuItem::BetAmount); }
  int CheckedDigits() const override { return machine_.Marks().CheckedIndex(MenuItem::DigitColor); }
  int CheckedSpeed() const override { return machine_.Marks().CheckedIndex(MenuItem::SpinSpeed); }

 private:
  Machine& machine_;
};

}  // namespace tikirama
