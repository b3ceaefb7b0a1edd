#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DialogLayout.h"

namespace tikirama::win32 {

// The Windows id of a layout's control: clear of IDOK and IDCANCEL, which
// the dialog manager sends for Enter and Escape.
inline constexpr int FirstControlId = 100;
constexpr int WindowsId(int layoutId) { return FirstControlId + layoutId; }

// The window class and style of a layout's control (WS_CHILD and WS_VISIBLE
// aside) in a dialog of the given look.
struct ControlClass {
  std::wstring name;  // L"BUTTON", L"EDIT", L"STATIC"
  DWORD style = 0;
};
ControlClass ClassOf(const DialogControl& control, DialogLayout::Look look);

// The caption a control shows: a slot's name with every "&" doubled, so that
// it marks no key; the others as they are.
std::wstring CaptionOf(const DialogControl& control);

// An in-memory dialog template (DLGTEMPLATE) for DialogBoxIndirectParamW,
// with a control for each control of the layout, frames last so that they
// stand beneath the rest. Dialog templates count in dialog units, which
// depend on the font; the game's dialogs are laid out in pixels, so the
// template carries the controls without a place and PlaceControls puts them
// where they belong once the dialog exists.
class DialogTemplate {
 public:
  explicit DialogTemplate(const DialogLayout& layout);
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Add(std::uint16_t word) { words_.push_back(word); }
  void Add(const std::wstring& text);
  void AlignToDword();

  std::vector<std::uint16_t> words_;
};

// Sizes the dialog to the layout's client area (scaled to its monitor),
// places every control at its pixel place and centres the dialog on the
// screen.
void PlaceControls(HWND dialog, const DialogLayout& layout);

// A font of the game at the dialog's monitor; the dialog keeps it while it
// lives.
class DialogFont {
 public:
  DialogFont(HWND dialog, const FontStyle& style);
  ~DialogFont();
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;
  HFONT Get() const { return font_; }
  const FontStyle& Style() const { return style_; }

 private:
  FontStyle style_;
  HFONT font_;
};

}  // namespace tikirama::win32
