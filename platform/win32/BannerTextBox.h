#pragma once

#include "BannerTextModel.h"
#include "ModalDialog.h"

namespace tikirama::win32 {

// The banner-text dialog on Windows: the banner text in a box of several
// lines and an OK button. Enter presses OK even in the box; Ctrl+Enter starts
// a new line there, the Windows edit control's own way. Closing the dialog
// any other way counts as a cancel.
class BannerTextBox : public ModalDialog {
 public:
  explicit BannerTextBox(BannerTextModel& model);

 protected:
  void Initialised() override;
  bool Command(int id, int notification) override;

 private:
  BannerTextModel& model_;
};

}  // namespace tikirama::win32
