#include "ModalDialog.h"

namespace tikirama::win32 {

INT_PTR ModalDialog::Run(HWND owner) {
  const DialogTemplate layout(caption_, 0, controls_);
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.Get(), owner, &ModalDialog::Procedure,
                                 reinterpret_cast<LPARAM>(this));
}

std::wstring ModalDialog::Text(int id) const {
  HWND control = Control(id);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool ModalDialog::Message(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

INT_PTR CALLBACK ModalDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lParam);
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    self->dialog_ = dialog;
    PlaceControls(dialog, self->width_, self->height_, self->controls_);
    return self->Initialised() ? TRUE : FALSE;
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (!self) return FALSE;
  if (message == WM_COMMAND) return self->Command(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
  if (message == WM_HELP && self->help_) {
    self->help_();
    return TRUE;
  }
  INT_PTR result = 0;
  if (self->Message(message, wParam, lParam, result)) return result;
  return FALSE;
}

}  // namespace tikirama::win32
