#pragma once

#include <string>
#include <vector>

#include "MessageBoxes.h"

namespace tikirama::fakes {

// Keeps every message box the rules showed.
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  struct Message {
    std::string title;
    std::string text;
  };

  void Warn(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }

  std::vector<Message> shown;
};

}  // namespace tikirama::fakes
