#pragma once

#include <array>

#include "MenuItems.h"
#include "SavedGameMenus.h"
#include "Slots.h"

namespace tikirama {

// The main window's side of loading and saving a game: the menu commands a
// loaded slot replays, and the check marks of the Bet Amount, Digit Colors
// and Spin Speed menus that a save writes. Only those three groups are kept
// here; the other items read as unchecked and are left alone.
class SlotsSavedGameMenus : public SavedGameMenus, public MenuMarks {
 public:
  explicit SlotsSavedGameMenus(Slots& window) : window_(window) {}

  void SelectBetAmount(int index) override { window_.Rules().SelectBetAmount(index); }
  void SelectDigitColour(int index) override { window_.mnuDigits_Click(index); }
  void SelectSpinSpeed(int index) override { window_.mnuSpeed_Click(index); }
  void BuildReels() override { window_.Rules().BuildReels(); }

  bool Checked(MenuId id) const override {
    const QAction* item = Item(id);
    return item != nullptr && item->isChecked();
  }
  void SetChecked(MenuId id, bool checked) override {
    if (QAction* item = Item(id)) item->setChecked(checked);
  }
  bool Enabled(MenuId id) const override {
    const QAction* item = Item(id);
    return item != nullptr && item->isEnabled();
  }
  void SetEnabled(MenuId id, bool enabled) override {
    if (QAction* item = Item(id)) item->setEnabled(enabled);
  }

 private:
  template <std::size_t N>
  static QAction* At(const std::array<QAction*, N>& group, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? group[static_cast<std::size_t>(index)] : nullptr;
  }

  QAction* Item(MenuId id) const {
    switch (id.item) {
      case MenuItem::BetAmount: return At(window_.Menus().mnuBet, id.index);
      case MenuItem::DigitColor: return At(window_.Menus().mnuDigits, id.index);
      case MenuItem::SpinSpeed: return At(window_.Menus().mnuSpeed, id.index);
      default: return nullptr;
    }
  }

  Slots& window_;
};

}  // namespace tikirama
