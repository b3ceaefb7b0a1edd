#pragma once

#include "CatalogModel.h"
#include "FileStore.h"
#include "ModalDialog.h"

namespace tikirama::win32 {

// Help > Catalog on Windows: the games of the product under a heading, each
// with its icon (the wild symbol of its payoff sheet, or the game's icon
// when the sheet cannot be read), name and description. OK, Enter or
// Escape closes it.
class CatalogBox : public ModalDialog {
 public:
  CatalogBox(const CatalogModel& model, HICON icon, const FileStore& files);

 protected:
  bool Command(int id, int notification) override;
};

}  // namespace tikirama::win32
