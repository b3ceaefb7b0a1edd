#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"

namespace tikirama::win32 {

// A control of a dialog, placed in pixels of the dialog's client area at
// 96 dots per inch.
struct DialogControl {
  int id;
  std::wstring windowClass;  // L"BUTTON", L"EDIT", L"STATIC", ...
  std::wstring text;
  DWORD style;               // WS_CHILD | WS_VISIBLE are added
  Rect place;
  DWORD extendedStyle = 0;
};

// An in-memory dialog template (DLGTEMPLATE) for DialogBoxIndirectParamW.
// Dialog templates count in dialog units, which depend on the font; the
// game's dialogs are laid out in pixels, so the template carries the
// controls without a place and PlaceControls puts them where they belong
// once the dialog exists.
class DialogTemplate {
 public:
  DialogTemplate(const std::wstring& caption, DWORD style, const std::vector<DialogControl>& controls);
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Add(std::uint16_t word) { words_.push_back(word); }
  void Add(const std::wstring& text);
  void AlignToDword();

  std::vector<std::uint16_t> words_;
};

// Sizes the dialog to a client area of `width` x `height` pixels (scaled to
// its monitor), places every control at its pixel place and centres the
// dialog on the screen.
void PlaceControls(HWND dialog, int width, int height, const std::vector<DialogControl>& controls);

// A font of the dialog's monitor; the dialog keeps it while it lives.
class DialogFont {
 public:
  DialogFont(HWND dialog, const wchar_t* face, double points, bool bold, bool italic = false);
  ~DialogFont();
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;
  HFONT Get() const { return font_; }
  // Gives the control with this id the font.
  void Use(HWND dialog, int id) const;

 private:
  HFONT font_;
};

}  // namespace tikirama::win32
