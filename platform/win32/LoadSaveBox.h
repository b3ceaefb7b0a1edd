#pragma once

#include "LoadSaveModel.h"
#include "ModalDialog.h"

namespace tikirama::win32 {

// The Load/Save dialog on Windows: ten slot buttons, Cancel, and in the Save
// dialog, once a slot is picked, the name box with its label and OK. It
// shows what the model says and passes every press on. Escape and the close
// box count as Cancel.
class LoadSaveBox : public ModalDialog {
 public:
  explicit LoadSaveBox(LoadSaveModel& model);

 protected:
  bool Command(int id, int notification) override;

 private:
  void Follow(DialogStep step);
  void AskForName();
  void SelectName();

  LoadSaveModel& model_;
};

}  // namespace tikirama::win32
