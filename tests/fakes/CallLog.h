#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tikirama::fakes {

// The calls the rules made on the recording fakes, in the order they came,
// one short text each ("ShowMeters", "ShowRowAmount 3 30", "PlayWinSound").
// Presentation and sounds share one log, so tests can check their order.
// `onEntry` runs after each entry is added, so a test can look at the session
// at the moment of any call.
class CallLog {
 public:
  void Add(std::string entry) {
    entries_.push_back(std::move(entry));
    if (onEntry) onEntry(entries_.back());
  }
  const std::vector<std::string>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(entries_.begin(), entries_.end(), entry));
  }
  bool Contains(const std::string& entry) const { return Count(entry) > 0; }

  // The entries that are one of `names`, in order; other calls left out.
  std::vector<std::string> Only(const std::vector<std::string>& names) const {
    std::vector<std::string> picked;
    for (const auto& entry : entries_) {
      if (std::find(names.begin(), names.end(), entry) != names.end()) picked.push_back(entry);
    }
    return picked;
  }

  std::function<void(const std::string&)> onEntry;

 private:
  std::vector<std::string> entries_;
};

}  // namespace tikirama::fakes
