#pragma once

#include "DialogLayout.h"
#include "FileStore.h"
#include "ModalDialog.h"

namespace tikirama::win32 {

// Help > Play History on Windows, laid out from the game's layout of it. OK,
// Enter or Escape closes it.
class PlayHistoryBox : public ModalDialog {
 public:
  PlayHistoryBox(const DialogLayout& layout, HICON icon, const FileStore& files);

 protected:
  bool Command(int id, int notification) override;
};

}  // namespace tikirama::win32
