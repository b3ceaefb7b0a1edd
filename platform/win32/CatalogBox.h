#pragma once

#include <optional>
#include <vector>

#include "CatalogModel.h"
#include "DialogTemplate.h"
#include "FileStore.h"
#include "ModalDialog.h"
#include "PixelBuffer.h"

namespace tikirama::win32 {

// Help > Catalog on Windows: the games of the product under a heading, each
// with its icon (the wild symbol of its payoff sheet, or the game's icon
// when the sheet cannot be read), name and description. OK, Enter or
// Escape closes it.
class CatalogBox : public ModalDialog {
 public:
  CatalogBox(const CatalogModel& model, HICON icon, const FileStore& files);
  ~CatalogBox() override;

 protected:
  bool Initialised() override;
  bool Command(int id, int notification) override;

 private:
  const CatalogModel& model_;
  HICON icon_;
  const FileStore& files_;
  std::vector<HBITMAP> pictures_;
  std::optional<DialogFont> headingFont_;
  std::optional<DialogFont> nameFont_;
  std::optional<DialogFont> lineFont_;
};

// A GDI bitmap with the picture's pixels; the caller deletes it.
HBITMAP BitmapOf(const PixelBuffer& picture);

}  // namespace tikirama::win32
