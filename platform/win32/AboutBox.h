#pragma once

#include "AboutModel.h"
#include "ModalDialog.h"

namespace tikirama::win32 {

// The About box on Windows: the game's icon twice beside the title lines, a
// teal text area, and the buttons Program, Company, Internet and OK (the
// default). It shows what the model says and passes the presses on.
class AboutBox : public ModalDialog {
 public:
  AboutBox(AboutModel& model, HICON icon);

 protected:
  void Initialised() override;
  bool Command(int id, int notification) override;

 private:
  void ShowPage();

  AboutModel& model_;
};

}  // namespace tikirama::win32
