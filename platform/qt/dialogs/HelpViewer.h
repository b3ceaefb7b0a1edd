#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <memory>
#include <string>

#include "DialogViews.h"

namespace tikirama {

// The game's manual viewer: a window of its own that shows the help file,
// starting at its contents. When the file is missing or unreadable the window
// says so in one line. Closing it only hides it.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(std::string path);

  // (Re)loads the file and goes to its table of contents.
  void ShowContents();

  QTextBrowser* Browser() const { return browser_; }
  const std::string& Path() const { return path_; }

 private:
  QTextBrowser* browser_;
  std::string path_;
};

// The program's one manual viewer, made on first use. It belongs to the
// application, not to the window F1 was pressed in, so a manual opened from
// a dialog stays open when the dialog closes; while a modal dialog is shown
// the viewer still takes the player's input.
class QtManualView final : public ManualView {
 public:
  QtManualView();
  ~QtManualView() override;

  void ShowManual(const std::string& helpFilePath) override;

  // The viewer, once the manual has been shown.
  HelpViewer* Viewer() const { return viewer_.get(); }

 private:
  std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace tikirama
