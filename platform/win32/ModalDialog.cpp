/*
 * Runs a layout as a native modal dialog: Run builds the template and passes the object along, and
 * the window procedure stores it with the window and routes later messages to it. WM_INITDIALOG
 * sets fonts, icons and pictures before the subclass's Initialised and the first focus. Commands
 * then reach the subclass under layout ids until it calls End, which makes Run return. The GDI
 * bitmaps and brushes made on the way belong to the object and live until its destructor.
 */
#include "ModalDialog.h"

#include <algorithm>
#include <optional>

#include "DialogPicture.h"

namespace tikirama::win32 {

namespace {

using Kind = DialogControl::Kind;

COLORREF ColourRef(Colour colour) { return RGB(colour.r, colour.g, colour.b); }

// A GDI bitmap with the picture's pixels; the caller deletes it.
HBITMAP BitmapOf(const PixelBuffer& picture) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width();
  // A negative height makes the rows run from the top down, and 32-bit pixels need no row padding,
  // so one straight copy fills the bitmap.
  info.bmiHeader.biHeight = -picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && !picture.Empty()) {
    std::copy(picture.Data(), picture.Data() + static_cast<std::size_t>(picture.Width()) * picture.Height(),
              static_cast<std::uint32_t*>(bits));
  }
  return bitmap;
}

}  // namespace

ModalDialog::ModalDialog(DialogLayout layout, HICON icon, const FileStore* files)
    : layout_(std::move(layout)), icon_(icon), files_(files) {}

ModalDialog::~ModalDialog() {
  for (HBITMAP picture : pictures_) DeleteObject(picture);
  // Only brushes made by Brush are in this map; the system's colour brushes are shared and must
  // not be deleted.
  for (const auto& [colour, brush] : brushes_) DeleteObject(brush);
}

INT_PTR ModalDialog::Run(HWND owner) {
  const DialogTemplate form(layout_);
  // Blocks until End, so the template on the stack outlives the dialog.
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.Get(), owner, &ModalDialog::Procedure,
                                 reinterpret_cast<LPARAM>(this));
}

void ModalDialog::End(INT_PTR result) {
  GdiFlush();
  EndDialog(dialog_, result);
}

std::wstring ModalDialog::Text(int id) const {
  HWND control = Control(id);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  // The first size has room for the terminating null; this one cuts the string to the characters
  // actually copied.
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void ModalDialog::MakeDefault(int id) {
  for (const DialogControl& control : layout_.controls) {
    if (control.kind == Kind::Button && control.id != id) {
      SendMessageW(Control(control.id), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
  }
  // DM_SETDEFID decides what Enter presses, while the button styles only draw the default border,
  // so both have to change together.
  SendMessageW(dialog_, DM_SETDEFID, static_cast<WPARAM>(WindowsId(id)), 0);
  SendMessageW(Control(id), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

HFONT ModalDialog::FontOf(int id) const {
  const auto found = controlFonts_.find(id);
  return found == controlFonts_.end() ? nullptr : found->second;
}

bool ModalDialog::Message(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

void ModalDialog::LayOut() {
  PlaceControls(dialog_, layout_);
  for (const DialogControl& control : layout_.controls) {
    const auto same = [&control](const std::unique_ptr<DialogFont>& font) { return font->Style() == control.font; };
    auto found = std::find_if(fonts_.begin(), fonts_.end(), same);
    // Controls with equal styles share one font. The iterator is taken from insert because growing
    // the vector invalidates the old one.
    if (found == fonts_.end()) found = fonts_.insert(fonts_.end(), std::make_unique<DialogFont>(dialog_, control.font));
    controlFonts_[control.id] = (*found)->Get();
    SendMessageW(Control(control.id), WM_SETFONT, reinterpret_cast<WPARAM>((*found)->Get()), FALSE);
    if (control.isDefault) SendMessageW(dialog_, DM_SETDEFID, static_cast<WPARAM>(WindowsId(control.id)), 0);
  }
  if (icon_ && layout_.titleIcon) {
    SendMessageW(dialog_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(dialog_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  }
  ShowPictures();
}

void ModalDialog::ShowPictures() {
  for (const DialogControl& control : layout_.controls) {
    if (control.kind != Kind::Picture) continue;
    HWND picture = Control(control.id);
    if (files_) {
      if (const auto wild = DialogPicture(control, *files_)) {
        // The static control does not take over the bitmap, so it is kept here for deletion.
        pictures_.push_back(BitmapOf(*wild));
        SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pictures_.back()));
        continue;
      }
    }
    // No sheet, or none that can be read: the main window's icon.
    const LONG_PTR style = GetWindowLongPtrW(picture, GWL_STYLE);
    // STM_SETICON works only on a static control of the icon type; the other style bits stay.
    SetWindowLongPtrW(picture, GWL_STYLE, (style & ~static_cast<LONG_PTR>(SS_TYPEMASK)) | SS_ICON);
    if (icon_) SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  }
}

void ModalDialog::FocusFirst() {
  if (const DialogControl* first = layout_.FirstFocus()) SetFocus(Control(first->id));
}

const DialogControl* ModalDialog::LayoutControl(HWND control) const {
  const int id = GetDlgCtrlID(control) - FirstControlId;
  return layout_.Find(id);
}

HBRUSH ModalDialog::Brush(Colour colour) {
  // Colour messages come with every repaint, so each colour's brush is made once and reused.
  auto& brush = brushes_[colour.Pixel()];
  if (!brush) brush = CreateSolidBrush(ColourRef(colour));
  return brush;
}

HBRUSH ModalDialog::Backdrop() {
  if (layout_.fill) return Brush(*layout_.fill);
  if (layout_.look == DialogLayout::Look::Flat) return GetSysColorBrush(COLOR_WINDOW);
  return nullptr;
}

HBRUSH ModalDialog::Paint(HDC dc, HWND window, UINT message) {
  if (message == WM_CTLCOLORDLG) return Backdrop();
  const DialogControl* control = LayoutControl(window);
  if (!control) return Backdrop();
  // The colours set on the device context count only if a brush is returned; otherwise the default
  // handling sets its own.
  if (control->text) SetTextColor(dc, ColourRef(*control->text));
  if (control->fill) {
    SetBkColor(dc, ColourRef(*control->fill));
    return Brush(*control->fill);
  }
  // Edit boxes keep the desktop's field colour.
  if (message == WM_CTLCOLOREDIT || control->kind == Kind::EditBox || control->kind == Kind::TextArea) {
    // A read-only or disabled edit box asks with WM_CTLCOLORSTATIC, which is why the control's
    // kind is tested as well. With a text colour of its own it needs a brush here to keep that
    // colour.
    return control->text ? GetSysColorBrush(COLOR_WINDOW) : nullptr;
  }
  HBRUSH behind = Backdrop();
  if (!behind && !control->text) return nullptr;
  // Labels and frames stand on the dialog's own colour.
  SetBkMode(dc, TRANSPARENT);
  return behind ? behind : GetSysColorBrush(COLOR_BTNFACE);
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lParam);
    // Stored before LayOut, whose calls send messages that come back through this procedure.
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    self->dialog_ = dialog;
    self->LayOut();
    self->Initialised();
    self->FocusFirst();
    // FALSE keeps the focus FocusFirst has set; TRUE would let the dialog manager choose.
    return FALSE;
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  // Some messages arrive before WM_INITDIALOG, when no object is stored yet.
  if (!self) return FALSE;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // Escape and the close box both send IDCANCEL, which is no layout control's id and so is
      // translated apart.
      if (id == IDCANCEL) return self->Command(Escape, HIWORD(wParam)) ? TRUE : FALSE;
      return self->Command(id - FirstControlId, HIWORD(wParam)) ? TRUE : FALSE;
    }
    case WM_HELP:
      if (!self->help_) break;
      self->help_();
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      if (HBRUSH brush = self->Paint(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message)) {
        // For the colour messages the brush is the procedure's direct return value.
        return reinterpret_cast<INT_PTR>(brush);
      }
      return FALSE;
    default:
      break;
  }
  INT_PTR result = 0;
  // The result is returned as it is, so 0 still lets the dialog manager do its default handling.
  if (self->Message(message, wParam, lParam, result)) return result;
  return FALSE;
}

}  // namespace tikirama::win32
