/*
 * Builds the catalogue dialog from the model's layout and ends it with IDCANCEL for Escape and
 * IDOK for OK.
 */
#include "CatalogBox.h"

#include "CatalogLayout.h"

namespace tikirama::win32 {

CatalogBox::CatalogBox(const CatalogModel& model, HICON icon, const FileStore& files)
    : ModalDialog(CatalogLayout(model), icon, &files) {}

bool CatalogBox::Command(int id, int) {
  if (id != CatalogControls::Ok && id != Escape) return false;
  End(id == Escape ? IDCANCEL : IDOK);
  return true;
}

}  // namespace tikirama::win32
