/*
 * Shows each modal dialog as a local object whose exec blocks until it is closed, so the model or
 * layout passed in must stay alive only for that call.
 */
#include "QtDialogs.h"

#include "AboutBox.h"
#include "BannerTextDialog.h"
#include "CatalogDialog.h"
#include "LoadSaveDialog.h"
#include "PlayHistoryDialog.h"

namespace tikirama {

// An owner destroyed in the meantime reads as null through the QPointer and gives an empty icon.
QIcon QtDialogs::OwnerIcon() const { return owner_ ? owner_->window()->windowIcon() : QIcon(); }

void QtDialogs::RunLoadSave(LoadSaveModel& model) {
  LoadSaveDialog dialog(model, owner_);
  dialog.exec();
}

void QtDialogs::RunBannerText(BannerTextModel& model) {
  BannerTextDialog dialog(model, owner_);
  dialog.exec();
}

void QtDialogs::RunAbout(AboutModel& model) {
  AboutBox box(model, OwnerIcon(), owner_);
  box.exec();
}

void QtDialogs::RunCatalog(const CatalogModel& model) {
  CatalogDialog catalog(model, OwnerIcon(), owner_);
  catalog.exec();
}

void QtDialogs::RunPlayHistory(const DialogLayout& layout) {
  PlayHistoryDialog history(layout, OwnerIcon(), owner_);
  history.exec();
}

}  // namespace tikirama
