/*
 * Each dialog is built on the stack around its model or layout, run modally through the one Run
 * helper, and gone when its method returns. The manual takes another path: its file is checked
 * first, then handed to the browser, and either failure ends in a warning.
 */
#include "WindowsDialogs.h"

#include "AboutBox.h"
#include "BannerTextBox.h"
#include "CatalogBox.h"
#include "LoadSaveBox.h"
#include "PlayHistoryBox.h"
#include "Manual.h"
#include "ManualInBrowser.h"
#include "Utf16.h"

namespace tikirama::win32 {

HICON WindowsDialogs::OwnerIcon() const {
  // The icon is read from the window's class, and is null before the main window exists.
  return owner_ ? reinterpret_cast<HICON>(GetClassLongPtrW(owner_, GCLP_HICON)) : nullptr;
}

INT_PTR WindowsDialogs::Run(ModalDialog& dialog) {
  // The help action must be in place before Run, which returns only when the dialog has ended.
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

void WindowsDialogs::RunPlayHistory(const DialogLayout& layout) {
  PlayHistoryBox dialog(layout, OwnerIcon(), files_);
  Run(dialog);
}

void WindowsDialogs::ShowManual(const std::string& helpFilePath) {
  const std::wstring path = Utf16(helpFilePath);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A folder under the manual's name counts as a missing manual.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    messages_.Warn(std::string(ManualTitle), ManualMissingText(helpFilePath));
    return;
  }
  // Without a browser the game goes on after the warning.
  const BrowserOpening opening = OpenInBrowser(owner_, path);
  if (opening != BrowserOpening::Started) {
    messages_.Warn(std::string(ManualTitle), BrowserMissingText(opening, helpFilePath));
  }
}

}  // namespace tikirama::win32
