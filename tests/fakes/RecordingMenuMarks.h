#pragma once

#include <map>
#include <utility>

#include "MenuItems.h"

namespace tikirama::fakes {

// Menu check marks and enabled states kept in memory, as a menu bar would
// show them; every item starts unchecked and enabled.
class RecordingMenuMarks final : public MenuMarks {
 public:
  bool Checked(MenuId id) const override {
    const auto found = checked_.find(Key(id));
    return found != checked_.end() && found->second;
  }
  void SetChecked(MenuId id, bool checked) override { checked_[Key(id)] = checked; }
  bool Enabled(MenuId id) const override {
    const auto found = enabled_.find(Key(id));
    return found == enabled_.end() || found->second;
  }
  void SetEnabled(MenuId id, bool enabled) override { enabled_[Key(id)] = enabled; }

 private:
  static std::pair<int, int> Key(MenuId id) { return {static_cast<int>(id.item), id.index}; }
  std::map<std::pair<int, int>, bool> checked_;
  std::map<std::pair<int, int>, bool> enabled_;
};

}  // namespace tikirama::fakes
