#include "LoadSaveBox.h"

#include "LoadSaveLayout.h"
#include "Utf16.h"

namespace tikirama::win32 {

LoadSaveBox::LoadSaveBox(LoadSaveModel& model) : ModalDialog(LoadSaveLayout(model)), model_(model) {}

bool LoadSaveBox::Command(int id, int notification) {
  using Ids = LoadSaveControls;
  if (id >= Ids::FirstSlot && id < Ids::FirstSlot + SlotCount) {
    if (notification == BN_CLICKED) Follow(model_.PickSlot(id - Ids::FirstSlot));
    return true;
  }
  if (id == Ids::NameBox) {
    if (notification == EN_SETFOCUS) SelectName();
    return true;
  }
  if (id == Ids::Ok) {
    // Enter reaches here only once OK is the default button.
    if (model_.AsksForName()) Follow(model_.ConfirmName(Utf8(Text(Ids::NameBox))));
    return true;
  }
  if (id == Ids::Cancel || id == Escape) {
    Follow(model_.Cancel());
    return true;
  }
  return false;
}

void LoadSaveBox::Follow(DialogStep step) {
  if (step == DialogStep::Close) {
    End(IDOK);
  } else if (model_.AsksForName()) {
    AskForName();
  }
}

void LoadSaveBox::AskForName() {
  using Ids = LoadSaveControls;
  Show(Ids::NameLabel, true);
  SetText(Ids::NameBox, Utf16(model_.SlotName(model_.SaveSlot())));
  Show(Ids::NameBox, true);
  Show(Ids::Ok, true);
  // OK becomes the default button, so Enter in the name box saves.
  MakeDefault(Ids::Ok);
  SendMessageW(Dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(Ids::NameBox)), TRUE);
  SelectName();
}

void LoadSaveBox::SelectName() {
  // The dialog selects a whole box that gets the focus; only the name
  // without its surrounding blanks is meant.
  const int length = LoadSaveModel::NameSelectionLength(Utf8(Text(LoadSaveControls::NameBox)));
  SendMessageW(Control(LoadSaveControls::NameBox), EM_SETSEL, 0, length);
}

}  // namespace tikirama::win32
