/*
 * Turns a dialog layout into what Windows needs to show it. ClassOf and CaptionOf translate each
 * control, and DialogTemplate writes them as 16-bit words in the form the dialog manager reads.
 * The template leaves every place at zero, so PlaceControls must run once the dialog window
 * exists, when its monitor's DPI is known. DialogFont makes a font for that same DPI and owns its
 * handle.
 */
#include "DialogTemplate.h"

#include <cmath>

#include "Dpi.h"
#include "Utf16.h"

namespace tikirama::win32 {

namespace {

// The face Windows has for the game's dialogs, of the fonts every Windows
// and wine install.
constexpr const wchar_t* DialogFace = L"MS Sans Serif";

// The controls in the template's order: the layout's, frames moved last.
std::vector<const DialogControl*> TemplateOrder(const DialogLayout& layout) {
  // The pointers lead into the layout, which must outlive the list. Two passes keep the layout's
  // order within each group, and with it the order in which Tab moves.
  std::vector<const DialogControl*> order;
  for (const DialogControl& control : layout.controls) {
    if (control.kind != DialogControl::Kind::Frame) order.push_back(&control);
  }
  for (const DialogControl& control : layout.controls) {
    if (control.kind == DialogControl::Kind::Frame) order.push_back(&control);
  }
  return order;
}

}  // namespace

ControlClass ClassOf(const DialogControl& control, DialogLayout::Look look) {
  using Kind = DialogControl::Kind;
  const bool flat = look == DialogLayout::Look::Flat;
  ControlClass made;
  switch (control.kind) {
    case Kind::Label:
      made = {L"STATIC", static_cast<DWORD>(control.align == DialogControl::Align::Centre ? SS_CENTER : SS_LEFT) |
                             SS_NOPREFIX};
      break;
    case Kind::Button:
    case Kind::Slot:
    case Kind::PageTab:
      made = {L"BUTTON", static_cast<DWORD>(control.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                             (flat ? BS_FLAT : 0) | WS_TABSTOP};
      break;
    case Kind::EditBox:
      made = {L"EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP};
      break;
    case Kind::TextArea:
      made = {L"EDIT", static_cast<DWORD>(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP) |
                           (flat ? static_cast<DWORD>(WS_BORDER) : 0)};
      break;
    case Kind::Picture:
      // A picture with neither a picture name nor pixels of its own shows an icon; either of the
      // two makes it a bitmap.
      made = {L"STATIC", static_cast<DWORD>(control.picture.empty() && !control.pixels ? SS_ICON : SS_BITMAP)};
      break;
    case Kind::Frame:
      made = {L"BUTTON", BS_GROUPBOX};
      break;
  }
  // Limited to the edit kinds because each window class reads the low style bits in its own way;
  // the same bit on a button or a static control would mean something else.
  if (control.readOnly && (control.kind == Kind::EditBox || control.kind == Kind::TextArea)) made.style |= ES_READONLY;
  return made;
}

std::wstring CaptionOf(const DialogControl& control) {
  const std::wstring caption = Utf16(control.caption);
  if (control.kind != DialogControl::Kind::Slot) return caption;
  std::wstring shown;
  // A single "&" would vanish and underline the next letter, so "Salt & Pepper" is passed as "Salt
  // && Pepper".
  for (const wchar_t c : caption) shown += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
  return shown;
}

DialogTemplate::DialogTemplate(const DialogLayout& layout) {
  // DLGTEMPLATE: style, extended style, count, x, y, cx, cy; then the menu,
  // class and caption arrays; then the font (DS_SETFONT).
  const DWORD style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const std::vector<const DialogControl*> controls = TemplateOrder(layout);
  // A 32-bit style goes in as two words, the low one first, as it lies in memory on Windows.
  Add(static_cast<std::uint16_t>(style & 0xFFFF));
  Add(static_cast<std::uint16_t>(style >> 16));
  Add(0);
  Add(0);
  Add(static_cast<std::uint16_t>(controls.size()));
  for (int i = 0; i < 4; ++i) Add(0);
  Add(0);  // no menu
  Add(0);  // the standard dialog class
  Add(Utf16(layout.caption));
  // The point size and face stand here because DS_SETFONT is set; without that style the dialog
  // manager would read these words as the first control.
  Add(8);
  Add(L"MS Shell Dlg");
  for (const DialogControl* control : controls) {
    // Each control's entry has to start on a 32-bit boundary, and the texts before it can have any
    // length.
    AlignToDword();
    const ControlClass made = ClassOf(*control, layout.look);
    const DWORD controlStyle = made.style | WS_CHILD | (control->shown ? WS_VISIBLE : 0);
    Add(static_cast<std::uint16_t>(controlStyle & 0xFFFF));
    Add(static_cast<std::uint16_t>(controlStyle >> 16));
    Add(0);  // no extended style
    Add(0);
    for (int i = 0; i < 4; ++i) Add(0);
    // The same id is used by PlaceControls to find the control again.
    Add(static_cast<std::uint16_t>(WindowsId(control->id)));
    Add(made.name);
    Add(CaptionOf(*control));
    Add(0);  // no creation data
  }
}

// The closing zero also stands for an empty text, which becomes a single zero word.
void DialogTemplate::Add(const std::wstring& text) {
  for (wchar_t c : text) Add(static_cast<std::uint16_t>(c));
  Add(0);
}

void DialogTemplate::AlignToDword() {
  // Words are two bytes, so an odd count is off the boundary: 25 words get one zero and become 26,
  // or 52 bytes.
  if (words_.size() % 2) Add(0);
}

void PlaceControls(HWND dialog, const DialogLayout& layout) {
  const int dpi = WindowDpi(dialog);
  // Layout pixels count at 96 dots per inch; at 144, a width of 100 becomes 150.
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  for (const DialogControl& control : layout.controls) {
    MoveWindow(GetDlgItem(dialog, WindowsId(control.id)), scaled(control.place.x), scaled(control.place.y),
               scaled(control.place.w), scaled(control.place.h), FALSE);
  }
  // The layout gives the client area, so the rectangle is grown by the caption and borders. Its
  // left and top may turn negative, which is why the size is taken as a difference.
  RECT outer{0, 0, scaled(layout.width), scaled(layout.height)};
  AdjustWindowRectForDpi(outer, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), false,
                         static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
  const int outerWidth = outer.right - outer.left;
  const int outerHeight = outer.bottom - outer.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& screen = monitor.rcMonitor;
  // The monitor's own origin is added, as it need not be zero. On a monitor from 1920 to 3840, a
  // dialog 400 wide starts at 1920 + (1920 - 400) / 2 = 2680.
  SetWindowPos(dialog, nullptr, screen.left + (screen.right - screen.left - outerWidth) / 2,
               screen.top + (screen.bottom - screen.top - outerHeight) / 2, outerWidth, outerHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

DialogFont::DialogFont(HWND dialog, const FontStyle& style) : style_(style) {
  // A negative height asks for the height of the characters rather than of the whole cell. 8
  // points at 96 dots per inch are 10.67 pixels, rounded to -11.
  const int height = -static_cast<int>(std::lround(style.points * WindowDpi(dialog) / 72.0));
  font_ = CreateFontW(height, 0, 0, 0, style.weight == Weight::Bold ? FW_BOLD : FW_NORMAL,
                      style.slant == Slant::Italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, DialogFace);
}

DialogFont::~DialogFont() {
  if (font_) DeleteObject(font_);
}

}  // namespace tikirama::win32
