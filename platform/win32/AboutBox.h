#pragma once

#include <optional>

#include "AboutModel.h"
#include "DialogTemplate.h"
#include "ModalDialog.h"

namespace tikirama::win32 {

// The About box on Windows: the game's icon twice beside the title lines, a
// teal text area, and the buttons Program, Company, Internet and OK (the
// default). It shows what the model says and passes the presses on.
class AboutBox : public ModalDialog {
 public:
  AboutBox(AboutModel& model, HICON icon);
  ~AboutBox() override;

 protected:
  bool Initialised() override;
  bool Command(int id, int notification) override;
  bool Message(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  void ShowPage();

  AboutModel& model_;
  HICON icon_;
  HBRUSH teal_;
  std::optional<DialogFont> title_;
  std::optional<DialogFont> subtitle_;
  std::optional<DialogFont> regular_;
};

}  // namespace tikirama::win32
