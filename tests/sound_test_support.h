#pragma once

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "MenuItems.h"
#include "sound/MusicSwitch.h"

namespace tikirama::testing {

// Waits up to three seconds for `condition`, looking every 10 ms; for what
// another thread brings about.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 300; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// The music player as the Sound menu sees it, remembering what it was told.
class RecordingMusic : public MusicSwitch {
 public:
  void SwitchOn() override { calls.push_back("on"); }
  void SwitchOff() override { calls.push_back("off"); }
  void SoundOff() override { calls.push_back("sound off"); }
  void CloseMusic() override { calls.push_back("close"); }
  void Shutdown() override { calls.push_back("shutdown"); }
  bool MidiOpen() const override { return false; }
  std::vector<std::string> calls;
};

// Menu check marks kept in memory, as a menu bar would show them; an item
// never set reads as unchecked and enabled.
class MemoryMarks : public MenuMarks {
 public:
  bool Checked(MenuId id) const override {
    const auto it = checked_.find(Key(id));
    return it != checked_.end() && it->second;
  }
  void SetChecked(MenuId id, bool checked) override { checked_[Key(id)] = checked; }
  bool Enabled(MenuId id) const override {
    const auto it = enabled_.find(Key(id));
    return it == enabled_.end() || it->second;
  }
  void SetEnabled(MenuId id, bool enabled) override { enabled_[Key(id)] = enabled; }

 private:
  static std::pair<int, int> Key(MenuId id) { return {static_cast<int>(id.item), id.index}; }
  std::map<std::pair<int, int>, bool> checked_;
  std::map<std::pair<int, int>, bool> enabled_;
};

}  // namespace tikirama::testing
