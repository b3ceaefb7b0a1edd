#pragma once

#include <functional>
#include <string>

#include "BrowserEvents.h"
#include "DialogDescription.h"
#include "DialogStep.h"
#include "DialogViews.h"
#include "FileStore.h"
#include "LoadSaveView.h"
#include "MessageBoxes.h"
#include "PlayHistoryView.h"

namespace tikirama::web {

// The game's dialogs and warning boxes as modal HTML dialogs over the page.
// Each Run shows the model's dialog and waits, giving the browser the
// thread, until a press closes it. Meanwhile the page's timers keep ticking
// and the keys of other windows (F1) keep working, both through
// `background`, and the sound keeps playing through `feedSound`, while the
// machine's own input waits: the page lets the player reach only the
// dialog on top.
class BrowserDialogs : public LoadSaveView,
                       public BannerTextView,
                       public AboutView,
                       public CatalogView,
                       public ManualView,
                       public PlayHistoryView,
                       public MessageBoxes {
 public:
  // The catalog's pictures are read through `files`.
  BrowserDialogs(std::function<void(const BrowserEvent&)> background, std::function<void()> feedSound,
                 const FileStore& files);

  void RunLoadSave(LoadSaveModel& model) override;
  void RunBannerText(BannerTextModel& model) override;
  void RunAbout(AboutModel& model) override;
  void RunCatalog(const CatalogModel& model) override;
  void ShowManual(const std::string& helpFilePath) override;
  void RunPlayHistory(const DialogLayout& layout) override;
  void Warn(const std::string& title, const std::string& text) override;

  // Whether a dialog is open: the page's own controls wait meanwhile.
  bool Open() const { return depth_ > 0; }

 private:
  // Shows the dialog that `describe` makes, passes every press to `press`
  // and shows the dialog again after a press that keeps it open.
  void Run(const std::function<DialogDescription()>& describe,
           const std::function<DialogStep(int button, const std::string& boxText)>& press);
  // The same for a dialog that `json` describes, the page's JSON of either
  // a DialogDescription or a DialogLayout.
  void RunJson(const std::function<std::string()>& json,
               const std::function<DialogStep(int button, const std::string& boxText)>& press);

  std::function<void(const BrowserEvent&)> background_;
  std::function<void()> feedSound_;
  const FileStore& files_;
  int depth_ = 0;
};

}  // namespace tikirama::web
