#include "HelpViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>
#include <variant>

#include "DiskFileStore.h"
#include "FileLimits.h"
#include "LaidOutDialog.h"
#include "Manual.h"

namespace tikirama {

HelpViewer::HelpViewer(std::string path)
    : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)), path_(std::move(path)) {
  setObjectName(QStringLiteral("HelpViewer"));
  // Closing the main window ends the program even while the manual is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(FromUtf8(ManualTitle));
  resize(620, 520);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  browser_->setObjectName(QStringLiteral("Browser"));
  browser_->setOpenExternalLinks(true);
  ShowContents();
}

void HelpViewer::ShowContents() {
  const QFileInfo info(QString::fromStdString(path_));
  if (!info.exists()) {
    browser_->setPlainText(FromUtf8(ManualMissingText(path_)));
    return;
  }
  // Read through the file store, so a pipe or a device under the manual's
  // name, or a huge file, is refused at once instead of stopping the game.
  const auto read = DiskFileStore().ReadAll(path_, MaxManualFileBytes);
  const auto* html = std::get_if<std::string>(&read);
  if (!html) {
    browser_->setPlainText(FromUtf8(ManualUnreadableText(path_)));
    return;
  }
  // The file keeps its old name, so it is given as HTML; its pictures lie
  // beside it.
  browser_->setSearchPaths({info.absolutePath()});
  browser_->setHtml(FromUtf8(*html));
  browser_->scrollToAnchor(FromUtf8(ManualContentsAnchor));
}

QtManualView::QtManualView() = default;
QtManualView::~QtManualView() = default;

void QtManualView::ShowManual(const std::string& helpFilePath) {
  if (!viewer_ || viewer_->Path() != helpFilePath) {
    viewer_ = std::make_unique<HelpViewer>(helpFilePath);
  } else {
    viewer_->ShowContents();
  }
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
  // A modal dialog blocks every window but its own; standing over the dialog
  // lets the viewer take input too, without belonging to it.
  if (const QWidget* modal = QApplication::activeModalWidget()) {
    if (QWindow* window = viewer_->windowHandle(); window && modal->windowHandle()) {
      window->setTransientParent(modal->windowHandle());
    }
  }
}

}  // namespace tikirama
