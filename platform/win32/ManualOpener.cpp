#include "ManualOpener.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "Utf16.h"

namespace tikirama::win32 {

void ManualOpener::Open(HWND owner) {
  const std::wstring path = Utf16(path_);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    messages_.Warn("Tikirama Slots Manual", "The help file " + path_ + " could not be found.");
    return;
  }
  // The program that opens web pages, given the file as its argument.
  wchar_t browser[MAX_PATH * 2] = L"";
  DWORD length = static_cast<DWORD>(std::size(browser));
  const std::wstring argument = L"\"" + path + L"\"";
  if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L".html", L"open", browser, &length) == S_OK &&
      reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", browser, argument.c_str(), nullptr, SW_SHOWNORMAL)) >
          32) {
    return;
  }
  // No browser is registered for .html: the file's own association is all
  // that is left.
  if (reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <= 32) {
    messages_.Warn("Tikirama Slots Manual", "No program was found to show the help file " + path_ + ".");
  }
}

}  // namespace tikirama::win32
