#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Catalog.h"
#include "HelpKey.h"
#include "HelpViewer.h"
#include "test_application.h"

namespace tikirama {
namespace {

class HelpTest : public testing::WithTestApp, public ::testing::Test {
 protected:
  HelpTest() {
    s.AppDir = dir.path().toStdString();
  }

  void WriteManual(const QByteArray& html) {
    QFile file(dir.filePath(QStringLiteral("TIKIRAMA.HLP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
  }

  QTemporaryDir dir;
  GameSession s;
  QWidget window;
};

TEST_F(HelpTest, F1InAnyWindowOpensTheManual) {
  WriteManual("<html><body><a name=\"contents\"></a><h1>Reef manual</h1></body></html>");
  HelpKey key(s);
  QApplication::instance()->installEventFilter(&key);
  auto* box = new QLabel(&window);
  window.show();
  QTest::keyClick(box, Qt::Key_F1);
  QApplication::instance()->removeEventFilter(&key);

  auto* viewer = window.findChild<HelpViewer*>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->Browser->toPlainText().contains(QStringLiteral("Reef manual")));
}

TEST_F(HelpTest, OtherKeysPassTheHelpKeyBy) {
  HelpKey key(s);
  QApplication::instance()->installEventFilter(&key);
  window.show();
  QTest::keyClick(&window, Qt::Key_F2);
  QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
  QApplication::instance()->removeEventFilter(&key);
  EXPECT_EQ(window.findChild<HelpViewer*>(), nullptr);
}

TEST_F(HelpTest, AMissingHelpFileIsReportedInOneLine) {
  HelpViewer* viewer = OpenManual(s, &window);
  const QString path = dir.filePath(QStringLiteral("TIKIRAMA.HLP"));
  EXPECT_EQ(viewer->Browser->toPlainText(), QStringLiteral("The help file %1 could not be found.").arg(path));
}

TEST_F(HelpTest, OpeningTheManualAgainReusesTheWindowAtItsContents) {
  WriteManual("<html><body><a name=\"contents\"></a><h1>Manual</h1></body></html>");
  HelpViewer* first = OpenManual(s, &window);
  HelpViewer* second = OpenManual(s, &window);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->parentWidget(), &window);
}

TEST_F(HelpTest, TheBuiltManualHasItsContentsAndTheThreePayoffTables) {
  s.AppDir = TIKIRAMA_BIN_DIR;
  HelpViewer* viewer = OpenManual(s, &window);
  const QString text = viewer->Browser->toPlainText();
  for (const char* part : {"Contents", "Tropical Tikirama", "Coral Reef", "Safari Beats", "Three Free Spins",
                           "Spin 'til You Win!", "Borrow", "Saved games", "F1", "The odds", "Music", "Stats"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
  }
  EXPECT_FALSE(text.contains(QStringLiteral("<h2>"))) << "the manual is shown as HTML, not as its source";
  // The symbols' pictures lie beside the manual, where the viewer finds them.
  const QVariant picture =
      viewer->Browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("CORAL-5.PNG")));
  EXPECT_EQ(QImage::fromData(picture.toByteArray()).size(), QSize(64, 64));
}

TEST_F(HelpTest, TheCatalogListsTheThreeGamesAndClosesWithEscape) {
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    QWidget* catalog = QApplication::activeModalWidget();
    if (catalog == nullptr) return;
    shown = true;
    QString names;
    for (const auto* label : catalog->findChildren<QLabel*>()) names += label->text() + QLatin1Char('|');
    for (const char* game : {"Tropical Tikirama", "Coral Reef", "Safari Beats"}) {
      EXPECT_TRUE(names.contains(QString::fromLatin1(game))) << game;
    }
    QTest::keyClick(catalog, Qt::Key_Escape);
    if (catalog->isVisible()) {
      ADD_FAILURE() << "Escape left the catalog open";
      catalog->close();
    }
  });
  ShowCatalog(s, &window);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tikirama
