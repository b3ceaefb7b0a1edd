#pragma once

#include "LoadSaveModel.h"

namespace tikirama {

// The front end's Load/Save dialog: shows the model's dialog modally, passes
// it every press and returns once the dialog has closed.
class LoadSaveView {
 public:
  virtual ~LoadSaveView() = default;
  virtual void RunLoadSave(LoadSaveModel& model) = 0;
};

}  // namespace tikirama
