/*
 * Runs the help manual and the game catalog as real Qt windows and checks what they show. Most
 * tests put a manual, a pipe or nothing at all under TIKIRAMA.HLP in a temporary folder, open it
 * through OpenManual or by a simulated F1, and then read the viewer that `manual` holds. For F1,
 * an OtherWindowKeys filter sits on the whole application while the key is sent. Modal windows
 * block their caller, so their checks are queued on a zero timer beforehand and run inside the
 * window's own event loop.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "FileLimits.h"
#include "HelpKey.h"
#include "HelpMenuCommands.h"
#include "HelpViewer.h"
#include "Manual.h"
#include "OtherWindowKeys.h"
#include "QtDialogs.h"
#include "test_application.h"

namespace tikirama {
namespace {

// Counts the mouse presses a widget receives.
class PressCounter : public QObject {
 public:
  int presses = 0;

 protected:
  // The base class answers false, so a counted press still goes on to the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    return QObject::eventFilter(watched, event);
  }
};

// Base classes are built before members, so what WithTestApp sets up is there before `window`, a
// widget, which Qt cannot create without a QApplication.
class HelpTest : public testing::WithTestApp, public ::testing::Test {
 protected:
  HelpTest() {
    s.AppDir = dir.path().toStdString();
  }

  // The keys of every window, as the machine answers them outside its own.
  std::function<bool(KeyPress)> HelpKeyDown() {
    // AnswerHelpKey gets the opening as a callback and decides whether to run it. Both lambdas
    // hold `this`, so the function must not outlive the fixture.
    return [this](KeyPress key) { return AnswerHelpKey(key, [this] { OpenManual(s, manual); }); };
  }

  // The QFile closes at the end of this method, so the bytes are on disk before a test opens the
  // manual. A failed ASSERT here leaves only this method, not the test that called it.
  void WriteManual(const QByteArray& html) {
    QFile file(dir.filePath(QStringLiteral("TIKIRAMA.HLP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
  }

  // Deletes its folder when destroyed. Being declared first, it goes last, after the viewer that
  // may show a file from it.
  QTemporaryDir dir;
  GameSession s;
  QWidget window;
  QtManualView manual;
};

TEST_F(HelpTest, F1InAnyWindowOpensTheManual) {
  WriteManual("<html><body><a name=\"contents\"></a><h1>Reef manual</h1></body></html>");
  OtherWindowKeys key(nullptr, HelpKeyDown());
  QApplication::instance()->installEventFilter(&key);
  auto* box = new QLabel(&window);
  window.show();
  QTest::keyClick(box, Qt::Key_F1);
  QApplication::instance()->removeEventFilter(&key);

  HelpViewer* viewer = manual.Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("Reef manual")));
}

// No manual is written here on purpose: a missing file would still bring up a viewer with a
// message, so a null viewer proves that neither F2 nor Shift+F1 asked for one.
TEST_F(HelpTest, OtherKeysPassTheHelpKeyBy) {
  OtherWindowKeys key(nullptr, HelpKeyDown());
  QApplication::instance()->installEventFilter(&key);
  window.show();
  QTest::keyClick(&window, Qt::Key_F2);
  QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
  QApplication::instance()->removeEventFilter(&key);
  EXPECT_EQ(manual.Viewer(), nullptr);
}

// The manual opened with F1 from a dialog takes input while the dialog is
// open and stays open when the dialog closes.
TEST_F(HelpTest, TheManualOpenedFromADialogOutlivesIt) {
  WriteManual("<html><body><a name=\"contents\"></a><h1>Manual</h1></body></html>");
  OtherWindowKeys key(nullptr, HelpKeyDown());
  QApplication::instance()->installEventFilter(&key);
  window.show();
  PressCounter counter;
  bool pressed = false;
  // Queued before `exec`, which does not return until the dialog closes; the timer fires once the
  // dialog's event loop runs.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) return;
    QTest::keyClick(dialog, Qt::Key_F1);
    if (HelpViewer* viewer = manual.Viewer()) {
      // A text browser receives its mouse events on its viewport, so the counter watches that and
      // not the browser. The click is sent to the viewer's window, hence the mapped position.
      QWidget* page = viewer->Browser()->viewport();
      page->installEventFilter(&counter);
      // Through the window system, which holds back input from windows a
      // modal dialog blocks.
      QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, Qt::NoModifier, page->mapTo(viewer, QPoint(20, 20)));
      page->removeEventFilter(&counter);
      pressed = true;
    }
    // Stands outside the viewer check so that the dialog closes even when F1 opened nothing;
    // otherwise `exec` would not return and the test would hang instead of failing on `pressed`.
    static_cast<QDialog*>(dialog)->reject();
  });
  {
    // The inner block destroys the dialog before the checks, so a manual that was its child would
    // be gone by then.
    QDialog dialog(&window);
    dialog.exec();
  }
  QApplication::instance()->removeEventFilter(&key);

  ASSERT_TRUE(pressed) << "F1 in the dialog opened no manual";
  EXPECT_EQ(counter.presses, 1) << "the dialog kept the manual from taking the click";
  // A QPointer turns null when its object is deleted. Sending the deferred deletions now carries
  // out any pending `deleteLater`, so a viewer merely marked for deletion is caught too.
  QPointer<HelpViewer> viewer = manual.Viewer();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(viewer.isNull());
  EXPECT_TRUE(viewer->isVisible());
}

TEST_F(HelpTest, AMissingHelpFileIsReportedInOneLine) {
  OpenManual(s, manual);
  const QString path = dir.filePath(QStringLiteral("TIKIRAMA.HLP"));
  ASSERT_NE(manual.Viewer(), nullptr);
  EXPECT_EQ(manual.Viewer()->Browser()->toPlainText(),
            QStringLiteral("The help file %1 could not be found.").arg(path));
}

TEST_F(HelpTest, APipeOrAHugeFileUnderTheManualsNameIsReportedAtOnce) {
  const QString path = dir.filePath(QStringLiteral("TIKIRAMA.HLP"));
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0644), 0);
  OpenManual(s, manual);
  ASSERT_NE(manual.Viewer(), nullptr);
  const QString unreadable = QString::fromStdString(ManualUnreadableText(path.toStdString()));
  EXPECT_EQ(manual.Viewer()->Browser()->toPlainText(), unreadable);

  // The pipe has to go first: opening it for writing would wait for a reader.
  ASSERT_TRUE(QFile::remove(path));
  QFile huge(path);
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // One byte over the limit is the smallest size that must be refused. Resizing sets the length
  // without writing the contents.
  ASSERT_TRUE(huge.resize(static_cast<qint64>(MaxManualFileBytes) + 1));
  huge.close();
  OpenManual(s, manual);
  EXPECT_EQ(manual.Viewer()->Browser()->toPlainText(), unreadable);
}

TEST_F(HelpTest, OpeningTheManualAgainReusesTheWindowAtItsContents) {
  WriteManual("<html><body><a name=\"contents\"></a><h1>Manual</h1></body></html>");
  OpenManual(s, manual);
  HelpViewer* first = manual.Viewer();
  OpenManual(s, manual);
  HelpViewer* second = manual.Viewer();
  EXPECT_EQ(first, second);
  // The viewer is a window of the program's own, not of the main window.
  EXPECT_EQ(second->parentWidget(), nullptr);
  EXPECT_TRUE(second->isWindow());
  EXPECT_FALSE(second->testAttribute(Qt::WA_QuitOnClose)) << "an open manual would keep the program running";
}

TEST_F(HelpTest, TheBuiltManualHasItsContentsAndTheThreePayoffTables) {
  // Replaces the temporary folder with the build's output, so this test reads the manual that was
  // really built.
  s.AppDir = TIKIRAMA_BIN_DIR;
  OpenManual(s, manual);
  const QString text = manual.Viewer()->Browser()->toPlainText();
  for (const char* part : {"Contents", "Tropical Tikirama", "Coral Reef", "Safari Beats", "Three Free Spins",
                           "Spin 'til You Win!", "Borrow", "Saved games", "F1", "The odds", "Music", "Stats"}) {
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
  }
  EXPECT_FALSE(text.contains(QStringLiteral("<h2>"))) << "the manual is shown as HTML, not as its source";
  // The symbols' pictures lie beside the manual, where the viewer finds them.
  const QVariant picture =
      manual.Viewer()->Browser()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("CORAL-5.PNG")));
  // A picture that was not found yields no bytes and so an empty image of size 0 x 0, which fails
  // this comparison.
  EXPECT_EQ(QImage::fromData(picture.toByteArray()).size(), QSize(64, 64));
}

TEST_F(HelpTest, TheCatalogListsTheThreeGamesAndClosesWithEscape) {
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    QWidget* catalog = QApplication::activeModalWidget();
    if (catalog == nullptr) return;
    shown = true;
    // The bar after each label keeps the end of one and the start of the next from forming a
    // game's name together.
    QString names;
    for (const auto* label : catalog->findChildren<QLabel*>()) names += label->text() + QLatin1Char('|');
    for (const char* game : {"Tropical Tikirama", "Coral Reef", "Safari Beats"}) {
      EXPECT_TRUE(names.contains(QString::fromLatin1(game))) << game;
    }
    QTest::keyClick(catalog, Qt::Key_Escape);
    // Closes the catalog by hand if Escape did not, since ShowCatalog would otherwise keep the
    // test waiting.
    if (catalog->isVisible()) {
      ADD_FAILURE() << "Escape left the catalog open";
      catalog->close();
    }
  });
  QtDialogs dialogs(&window);
  ShowCatalog(s, dialogs);
  // Without this the test would pass when no modal window came up, as the checks in the timer
  // would have been skipped.
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tikirama
