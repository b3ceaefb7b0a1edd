#include "WindowsDialogs.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "AboutBox.h"
#include "BannerTextBox.h"
#include "CatalogBox.h"
#include "LoadSaveBox.h"
#include "Manual.h"
#include "Utf16.h"

namespace tikirama::win32 {

HICON WindowsDialogs::OwnerIcon() const {
  return owner_ ? reinterpret_cast<HICON>(GetClassLongPtrW(owner_, GCLP_HICON)) : nullptr;
}

INT_PTR WindowsDialogs::Run(ModalDialog& dialog) {
  dialog.SetHelp(help_);
  return dialog.Run(owner_);
}

void WindowsDialogs::RunLoadSave(LoadSaveModel& model) {
  LoadSaveBox dialog(model);
  Run(dialog);
}

void WindowsDialogs::RunBannerText(BannerTextModel& model) {
  BannerTextBox dialog(model);
  Run(dialog);
}

void WindowsDialogs::RunAbout(AboutModel& model) {
  AboutBox dialog(model, OwnerIcon());
  Run(dialog);
}

void WindowsDialogs::RunCatalog(const CatalogModel& model) {
  CatalogBox dialog(model, OwnerIcon(), files_);
  Run(dialog);
}

void WindowsDialogs::ShowManual(const std::string& helpFilePath) {
  const std::wstring path = Utf16(helpFilePath);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    messages_.Warn(std::string(ManualTitle), ManualMissingText(helpFilePath));
    return;
  }
  wchar_t browser[MAX_PATH * 2] = L"";
  DWORD length = static_cast<DWORD>(std::size(browser));
  const std::wstring argument = L"\"" + path + L"\"";
  if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L".html", L"open", browser, &length) == S_OK &&
      reinterpret_cast<INT_PTR>(ShellExecuteW(owner_, L"open", browser, argument.c_str(), nullptr, SW_SHOWNORMAL)) >
          32) {
    return;
  }
  // No program is registered for web pages: the file's own association is
  // all that is left.
  if (reinterpret_cast<INT_PTR>(ShellExecuteW(owner_, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <=
      32) {
    messages_.Warn(std::string(ManualTitle), ManualUnreadableText(helpFilePath));
  }
}

}  // namespace tikirama::win32
