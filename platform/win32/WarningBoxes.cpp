/*
 * Turns the UTF-8 texts into UTF-16 and blocks until the player dismisses the box.
 */
#include "WarningBoxes.h"

#include "Utf16.h"

namespace tikirama::win32 {

void WarningBoxes::Warn(const std::string& title, const std::string& text) {
  MessageBoxW(owner_, Utf16(text).c_str(), Utf16(title).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace tikirama::win32
