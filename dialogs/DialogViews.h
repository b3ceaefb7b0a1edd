#pragma once

#include <string>

#include "AboutModel.h"
#include "BannerTextModel.h"
#include "CatalogModel.h"

namespace tikirama {

// The front end's secondary windows. Each Run shows its dialog modally over
// the main window, passes the model every press and returns once the dialog
// has closed.
class BannerTextView {
 public:
  virtual ~BannerTextView() = default;
  virtual void RunBannerText(BannerTextModel& model) = 0;
};

class AboutView {
 public:
  virtual ~AboutView() = default;
  virtual void RunAbout(AboutModel& model) = 0;
};

class CatalogView {
 public:
  virtual ~CatalogView() = default;
  virtual void RunCatalog(const CatalogModel& model) = 0;
};

// The manual viewer. It belongs to the program, not to the window that asked
// for it: opened from a dialog it stays open when the dialog closes. Showing
// it again reuses the open viewer and goes back to the contents.
class ManualView {
 public:
  virtual ~ManualView() = default;
  virtual void ShowManual(const std::string& helpFilePath) = 0;
};

}  // namespace tikirama
