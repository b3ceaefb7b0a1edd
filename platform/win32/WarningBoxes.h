#pragma once

#include <windows.h>

#include "MessageBoxes.h"

namespace tikirama::win32 {

// The game's warnings as Windows message boxes with an OK button and the
// exclamation icon, modal to the main window once it exists.
class WarningBoxes : public MessageBoxes {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  void Warn(const std::string& title, const std::string& text) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace tikirama::win32
