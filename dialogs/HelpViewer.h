#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <string>

#include "GameSession.h"

namespace tikirama {

// The game's manual viewer: a small window that shows the help file
// TIKIRAMA.HLP from the program's folder, starting at its contents. When the
// file is missing or unreadable the window says so in one line.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  HelpViewer(std::string path, QWidget* parent = nullptr);

  // (Re)loads the file and goes to its table of contents.
  void ShowContents();

  QTextBrowser* Browser;

 private:
  std::string path_;
};

// Help > Manual and F1: shows the manual at its contents page, in the viewer
// already open for the same window if there is one. The viewer belongs to
// `parent`'s window and closes with it.
HelpViewer* OpenManual(const GameSession& s, QWidget* parent);

}  // namespace tikirama
