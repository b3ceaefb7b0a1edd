#pragma once

#include <windows.h>

#include <functional>

#include "DialogViews.h"
#include "FileStore.h"
#include "LoadSaveView.h"
#include "MessageBoxes.h"
#include "ModalDialog.h"
#include "PlayHistoryView.h"

namespace tikirama::win32 {

// The game's secondary windows on Windows, each a native modal dialog over
// the main window, and the manual, which opens in the player's web browser.
class WindowsDialogs final : public LoadSaveView,
                             public BannerTextView,
                             public AboutView,
                             public CatalogView,
                             public ManualView,
                             public PlayHistoryView {
 public:
  WindowsDialogs(const FileStore& files, MessageBoxes& messages) : files_(files), messages_(messages) {}
  // The main window, once it exists: the dialogs' owner, and its icon theirs.
  void SetOwner(HWND owner) { owner_ = owner; }
  // What F1 does in a dialog: the game opens its manual.
  void SetHelp(std::function<void()> help) { help_ = std::move(help); }

  void RunLoadSave(LoadSaveModel& model) override;
  void RunBannerText(BannerTextModel& model) override;
  void RunAbout(AboutModel& model) override;
  void RunCatalog(const CatalogModel& model) override;
  void RunPlayHistory(const DialogLayout& layout) override;
  // The manual opens in the player's web browser (ManualInBrowser.h). A
  // missing manual, and a computer without a browser, are reported in one
  // line.
  void ShowManual(const std::string& helpFilePath) override;

 private:
  HICON OwnerIcon() const;
  INT_PTR Run(ModalDialog& dialog);

  const FileStore& files_;
  MessageBoxes& messages_;
  HWND owner_ = nullptr;
  std::function<void()> help_;
};

}  // namespace tikirama::win32
