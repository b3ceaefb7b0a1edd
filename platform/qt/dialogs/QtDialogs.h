#pragma once

#include <QPointer>
#include <QWidget>

#include "DialogViews.h"
#include "LoadSaveView.h"
#include "PlayHistoryView.h"

namespace tikirama {

// The Qt front end's modal dialogs: each Run makes its dialog over the owner
// window (the main window), shows it modally and discards it once closed.
// The owner's icon is the About box's and stands in the catalog for a game
// without a readable payoff sheet. With no owner the dialogs stand alone.
class QtDialogs final : public LoadSaveView,
                        public BannerTextView,
                        public AboutView,
                        public CatalogView,
                        public PlayHistoryView {
 public:
  explicit QtDialogs(QWidget* owner) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void RunLoadSave(LoadSaveModel& model) override;
  void RunBannerText(BannerTextModel& model) override;
  void RunAbout(AboutModel& model) override;
  void RunCatalog(const CatalogModel& model) override;
  void RunPlayHistory(const DialogLayout& layout) override;

 private:
  QIcon OwnerIcon() const;
  QPointer<QWidget> owner_;
};

}  // namespace tikirama
