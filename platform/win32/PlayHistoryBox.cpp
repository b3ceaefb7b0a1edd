/*
 * Ends the dialog with IDOK for the OK button and IDCANCEL for Escape, and leaves other commands
 * unhandled.
 */
#include "PlayHistoryBox.h"

#include "PlayHistoryLayout.h"

namespace tikirama::win32 {

PlayHistoryBox::PlayHistoryBox(const DialogLayout& layout, HICON icon, const FileStore& files)
    : ModalDialog(layout, icon, &files) {}

bool PlayHistoryBox::Command(int id, int) {
  if (id != PlayHistoryControls::Ok && id != Escape) return false;
  End(id == Escape ? IDCANCEL : IDOK);
  return true;
}

}  // namespace tikirama::win32
