#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DialogLayout.h"
#include "DialogTemplate.h"
#include "FileStore.h"

namespace tikirama::win32 {

// A modal dialog of the game, made from its layout: an in-memory template,
// every control at its pixel place with its font, and the layout's colours
// painted. Pictures show the wild symbol of their payoff sheet, read through
// the file store, or the main window's icon. Subclasses answer the presses;
// Run shows the dialog over its owner and returns when it has closed.
class ModalDialog {
 public:
  virtual ~ModalDialog();

  // The value passed to End, or -1 when the dialog could not be shown.
  INT_PTR Run(HWND owner);
  // What F1 does while the dialog has the focus: the game's manual.
  void SetHelp(std::function<void()> help) { help_ = std::move(help); }

 protected:
  // What Command receives for Escape and the frame's close box.
  static constexpr int Escape = -1;

  // `icon` is the main window's, for the title bar where the layout shows one
  // and for the pictures; `files` reads the pictures' payoff sheets.
  ModalDialog(DialogLayout layout, HICON icon = nullptr, const FileStore* files = nullptr);

  const DialogLayout& Layout() const { return layout_; }
  HWND Dialog() const { return dialog_; }
  // The control with this layout id.
  HWND Control(int id) const { return GetDlgItem(dialog_, WindowsId(id)); }
  // Closes the dialog with this result for Run. What the choice drew into
  // the main window reaches the screen first: without a window manager's
  // answer wine takes up to two seconds to take the dialog away.
  void End(INT_PTR result);

  std::wstring Text(int id) const;
  void SetText(int id, const std::wstring& text) { SetDlgItemTextW(dialog_, WindowsId(id), text.c_str()); }
  void Show(int id, bool shown) { ShowWindow(Control(id), shown ? SW_SHOW : SW_HIDE); }
  // Makes the button with this id the one Enter presses.
  void MakeDefault(int id);
  // The font the control with this id shows its text in.
  HFONT FontOf(int id) const;

  // WM_INITDIALOG, once the controls are laid out and have their fonts;
  // afterwards the first shown control of the layout that takes the focus
  // gets it (an edit box without its text selected).
  virtual void Initialised() {}
  // A press of the control with this layout id (BN_CLICKED, or Enter on the
  // default button), another notification of it, or Escape.
  virtual bool Command(int id, int notification) = 0;
  // Any other message; true when handled, with the result in `result`.
  virtual bool Message(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void LayOut();
  void ShowPictures();
  void FocusFirst();
  // The colours of a control's WM_CTLCOLOR message; nullptr to leave it to
  // the dialog manager.
  HBRUSH Paint(HDC dc, HWND control, UINT message);
  HBRUSH Brush(Colour colour);
  const DialogControl* LayoutControl(HWND control) const;
  // The brush behind everything: the layout's fill or its look's colour, or
  // nullptr for the desktop's dialog colour.
  HBRUSH Backdrop();

  DialogLayout layout_;
  HICON icon_;
  const FileStore* files_;
  HWND dialog_ = nullptr;
  std::function<void()> help_;
  std::vector<std::unique_ptr<DialogFont>> fonts_;
  std::map<int, HFONT> controlFonts_;
  std::map<std::uint32_t, HBRUSH> brushes_;
  std::vector<HBITMAP> pictures_;
};

}  // namespace tikirama::win32
