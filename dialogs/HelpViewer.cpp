#include "HelpViewer.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

namespace tikirama {

namespace {
// The name of the help file, kept from the platform the game came from.
constexpr const char* HelpFileName = "TIKIRAMA.HLP";
// The anchor at the top of the manual, before its table of contents.
constexpr const char* ContentsAnchor = "contents";
}  // namespace

HelpViewer::HelpViewer(std::string path, QWidget* parent)
    : QWidget(parent, Qt::Window), Browser(new QTextBrowser(this)), path_(std::move(path)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tikirama Slots Manual"));
  resize(620, 520);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Browser);
  Browser->setObjectName(QStringLiteral("Browser"));
  Browser->setOpenExternalLinks(true);
  ShowContents();
}

void HelpViewer::ShowContents() {
  const QString file = QString::fromStdString(path_);
  const QFileInfo info(file);
  if (!info.exists()) {
    Browser->setPlainText(QStringLiteral("The help file %1 could not be found.").arg(file));
    return;
  }
  if (!info.isFile() || !info.isReadable()) {
    Browser->setPlainText(QStringLiteral("The help file %1 could not be read.").arg(file));
    return;
  }
  QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
  // The file keeps its old name, so its type cannot come from the suffix.
  Browser->setSource(url, QTextDocument::HtmlResource);
  Browser->scrollToAnchor(QString::fromLatin1(ContentsAnchor));
}

HelpViewer* OpenManual(const GameSession& s, QWidget* parent) {
  QWidget* owner = parent ? parent->window() : nullptr;
  if (owner) {
    for (auto* viewer : owner->findChildren<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly)) {
      viewer->ShowContents();
      viewer->show();
      viewer->raise();
      viewer->activateWindow();
      return viewer;
    }
  }
  auto* viewer = new HelpViewer(AppFile(s, HelpFileName), owner);
  viewer->show();
  return viewer;
}

}  // namespace tikirama
