#pragma once

#include "DialogLayout.h"
#include "LoadSaveModel.h"

namespace tikirama {

// The ids of the Load/Save dialog's controls: slot k (0 to 9) is FirstSlot + k.
struct LoadSaveControls {
  enum : int { FirstSlot = 1, Cancel = FirstSlot + SlotCount, Ok, NameLabel, NameBox };
};

// The Load/Save dialog on a light grey ground: the ten slots in two columns
// of five, named after the saved games, and Cancel, the default button. The
// name box, its label and OK start hidden; they appear once the model asks
// for a name, and OK then becomes the default button.
DialogLayout LoadSaveLayout(const LoadSaveModel& model);

}  // namespace tikirama
