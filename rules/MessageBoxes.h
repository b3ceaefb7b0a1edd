#pragma once

#include <string>

namespace tikirama {

// Modal message boxes with an OK button and the exclamation icon.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Warn(const std::string& title, const std::string& text) = 0;
};

}  // namespace tikirama
