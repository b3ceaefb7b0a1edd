#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogTemplate.h"

namespace tikirama::win32 {

// A modal dialog of the game, made from an in-memory template and laid out
// in pixels. Subclasses give the controls and answer the dialog's messages;
// Run shows the dialog over its owner and returns when it has closed.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;

  // The value passed to End, or -1 when the dialog could not be shown.
  INT_PTR Run(HWND owner);
  // What F1 does while the dialog has the focus: the game's manual.
  void SetHelp(std::function<void()> help) { help_ = std::move(help); }

 protected:
  ModalDialog(std::wstring caption, int width, int height, std::vector<DialogControl> controls)
      : caption_(std::move(caption)), width_(width), height_(height), controls_(std::move(controls)) {}

  HWND Dialog() const { return dialog_; }
  HWND Control(int id) const { return GetDlgItem(dialog_, id); }
  void End(INT_PTR result) { EndDialog(dialog_, result); }

  std::wstring Text(int id) const;
  void SetText(int id, const std::wstring& text) { SetDlgItemTextW(dialog_, id, text.c_str()); }
  void Show(int id, bool shown) { ShowWindow(Control(id), shown ? SW_SHOW : SW_HIDE); }

  // WM_INITDIALOG, after the controls have their places; true to let the
  // dialog give the focus to its first control.
  virtual bool Initialised() { return true; }
  // WM_COMMAND from a control or from Enter (IDOK) and Escape or the close
  // box (IDCANCEL); true when handled.
  virtual bool Command(int id, int notification) = 0;
  // Any other message; true when handled, with the result in `result`.
  virtual bool Message(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  std::wstring caption_;
  int width_;
  int height_;
  std::vector<DialogControl> controls_;
  HWND dialog_ = nullptr;
  std::function<void()> help_;
};

}  // namespace tikirama::win32
