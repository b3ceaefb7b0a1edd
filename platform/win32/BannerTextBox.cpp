/*
 * Fills the edit control with the model's text, its lines parted by the CR LF that Windows edit
 * controls expect, and lets the model decide whether OK closes the dialog.
 */
#include "BannerTextBox.h"

#include "BannerTextLayout.h"
#include "Utf16.h"

namespace tikirama::win32 {

BannerTextBox::BannerTextBox(BannerTextModel& model) : ModalDialog(BannerTextLayout()), model_(model) {}

void BannerTextBox::Initialised() { SetText(BannerTextControls::TextBox, Utf16(model_.BoxText("\r\n"))); }

bool BannerTextBox::Command(int id, int) {
  if (id == BannerTextControls::Ok) {
    if (model_.Confirm(Utf8(Text(BannerTextControls::TextBox))) == DialogStep::Close) End(IDOK);
    return true;
  }
  if (id == Escape) {
    End(IDCANCEL);
    return true;
  }
  return false;
}

}  // namespace tikirama::win32
