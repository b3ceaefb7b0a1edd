#include "BannerTextBox.h"

#include "Utf16.h"

namespace tikirama::win32 {

namespace {

constexpr int TextBox = 100;

std::vector<DialogControl> Controls() {
  return {
      {TextBox, L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, {16, 8, 457, 97}},
      {IDOK, L"BUTTON", Utf16(BannerTextModel::OkCaption), BS_DEFPUSHBUTTON | BS_FLAT | WS_TABSTOP,
       {96, 112, 297, 33}},
  };
}

}  // namespace

BannerTextBox::BannerTextBox(BannerTextModel& model)
    : ModalDialog(Utf16(BannerTextModel::Caption), 491, 150, Controls()), model_(model) {}

bool BannerTextBox::Initialised() {
  box_.emplace(Dialog(), L"MS Sans Serif", 12, false);
  button_.emplace(Dialog(), L"MS Sans Serif", 12, true);
  box_->Use(Dialog(), TextBox);
  button_->Use(Dialog(), IDOK);
  SetText(TextBox, Utf16(model_.BoxText("\r\n")));
  SetFocus(Control(TextBox));
  return false;
}

bool BannerTextBox::Command(int id, int) {
  if (id == IDOK) {
    if (model_.Confirm(Utf8(Text(TextBox))) == DialogStep::Close) End(IDOK);
    return true;
  }
  if (id == IDCANCEL) {
    End(IDCANCEL);
    return true;
  }
  return false;
}

bool BannerTextBox::Message(UINT message, WPARAM, LPARAM, INT_PTR& result) {
  if (message != WM_CTLCOLORDLG && message != WM_CTLCOLORBTN) return false;
  result = reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW));
  return true;
}

}  // namespace tikirama::win32
