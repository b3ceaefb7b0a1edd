#pragma once

#include "SavedGameMenus.h"
#include "Slots.h"

namespace tikirama {

// The main window's side of loading and saving a game: the menu commands a
// loaded slot replays and the check marks a save writes.
class SlotsSavedGameMenus : public SavedGameMenus {
 public:
  explicit SlotsSavedGameMenus(Slots& window) : window_(window) {}

  void SelectBetAmount(int index) override { window_.Rules().SelectBetAmount(index); }
  void mnuDigits_Click(int index) override { window_.mnuDigits_Click(index); }
  void mnuSpeed_Click(int index) override { window_.mnuSpeed_Click(index); }
  void BuildReels() override { window_.Rules().BuildReels(); }

  int CheckedBet() const override { return FirstChecked(window_.Menus().mnuBet); }
  int CheckedDigits() const override { return FirstChecked(window_.Menus().mnuDigits); }
  int CheckedSpeed() const override { return FirstChecked(window_.Menus().mnuSpeed); }

 private:
  template <std::size_t N>
  static int FirstChecked(const std::array<QAction*, N>& group) {
    for (std::size_t k = 0; k < N; ++k) {
      if (group[k]->isChecked()) return static_cast<int>(k);
    }
    return -1;
  }

  Slots& window_;
};

}  // namespace tikirama
