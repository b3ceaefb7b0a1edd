/*
 * Tests how the player's new banner text gets from the dialog into the session and the theme's
 * file. OK puts the trimmed and padded text into s.NewBannerText through the model; SaveBannerText
 * then makes it the banner text, clears s.BannerReady and writes the file. Some tests do these
 * steps by hand through ConfirmText, others run the complete command with a modal dialog. The rest
 * make the write fail and check that the text is used anyway, while the warning names the path.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#include "BannerTextCommand.h"
#include "BannerTextDialog.h"
#include "DiskFileStore.h"
#include "QtDialogs.h"
#include "ThemeInfo.h"
#include "test_application.h"

namespace tikirama {
namespace {

struct Warning {
  std::string title;
  std::string text;
};

// Collects the warnings in order instead of opening boxes, which would wait for a user.
class RecordedMessages : public MessageBoxes {
 public:
  void Warn(const std::string& title, const std::string& text) override { warnings.push_back({title, text}); }
  std::vector<Warning> warnings;
};

class BannerTextTest : public testing::WithTestApp, public ::testing::Test {
 protected:
  BannerTextTest() {
    s.AppDir = dir.path().toStdString();
    s.ThemeInfo = ThemeTableRow(1);
    s.BannerText = "Welcome to Coral Reef!";
  }

  QString BannerPath() const { return dir.filePath(QStringLiteral("CORAL.BAN")); }

  QByteArray FileBytes() const {
    QFile file(BannerPath());
    // The marker keeps a missing file apart from an empty one when bytes are compared.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
  }

  // An ASSERT in a helper like this one or ConfirmText leaves only the helper; the calling test
  // goes on after the failure.
  void WriteFile(const QByteArray& bytes) {
    QFile file(BannerPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Types into the dialog the way the player's text box would hold it, and
  // confirms with OK; then the command stores the result.
  void ConfirmText(const QString& boxText) {
    BannerTextModel model(s, messages);
    BannerTextDialog dialog(model);
    dialog.TextBox()->setPlainText(boxText);
    dialog.OkButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(model.Confirmed());
    // OK alone touches neither the banner text in use nor the file; this call does both, so it has
    // to follow the click.
    SaveBannerText(s, disk, messages);
  }

  QTemporaryDir dir;
  GameSession s;
  RecordedMessages messages;
  DiskFileStore disk;
};

struct TrimCase {
  QString box;
  std::string stored;
};

class BannerTrim : public BannerTextTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(BannerTrim, OkStoresTheTextWithoutOuterBlanksAndWithTwentyBlanksAppended) {
  // Set beforehand so that the false checked below proves that storing a text marks the old
  // picture as outdated.
  s.BannerReady = true;
  ConfirmText(GetParam().box);
  EXPECT_EQ(s.NewBannerText, GetParam().stored);
  EXPECT_EQ(s.BannerText, GetParam().stored);
  EXPECT_EQ(FileBytes().toStdString(), GetParam().stored);
  EXPECT_FALSE(s.BannerReady);
  EXPECT_TRUE(messages.warnings.empty());
}

// Only blanks at the two ends are trimmed: tabs stay, and so do the empty line and the blank
// before "at noon". Line breaks are stored as CR LF, and a text of nothing but blanks ends up as
// the twenty appended ones.
INSTANTIATE_TEST_SUITE_P(
    Texts, BannerTrim,
    ::testing::Values(TrimCase{"  Hello  ", "Hello" + std::string(20, ' ')},
                      TrimCase{"", std::string(20, ' ')},
                      TrimCase{"     ", std::string(20, ' ')},
                      TrimCase{" Surf's up\n\n at noon ", "Surf's up\r\n\r\n at noon" + std::string(20, ' ')},
                      TrimCase{"\tTabs stay\t", "\tTabs stay\t" + std::string(20, ' ')}));

TEST_F(BannerTextTest, ConfirmingAgainDoesNotGrowTheText) {
  ConfirmText("  Hello  ");
  BannerTextModel model(s, messages);
  BannerTextDialog again(model);
  EXPECT_EQ(again.TextBox()->toPlainText(), QString::fromStdString("Hello" + std::string(20, ' ')));
  // The box now holds the twenty blanks added the first time. They are trimmed before twenty are
  // appended again, so the file stays at 5 + 20 = 25 bytes.
  again.OkButton()->click();
  SaveBannerText(s, disk, messages);
  EXPECT_EQ(s.BannerText, "Hello" + std::string(20, ' '));
  EXPECT_EQ(FileBytes().size(), 25);
}

TEST_F(BannerTextTest, AShorterTextLeavesNoTraceOfTheLongerOne) {
  // The new text takes only 22 bytes, so writing over the start of the old file without cutting it
  // would leave 478 of the x's behind.
  WriteFile(QByteArray(500, 'x'));
  ConfirmText("Hi");
  EXPECT_EQ(FileBytes(), QByteArray("Hi" + QByteArray(20, ' ')));
}

TEST_F(BannerTextTest, TheFileHoldsOneWindows1252BytePerCharacter) {
  ConfirmText(QString::fromUtf8("Caf\u00e9 \u20ac5"));
  // The accented letter and the euro sign take one byte each here, though two and three in UTF-8.
  // The literal is split so that the 5 is not read as part of the hex escape.
  EXPECT_EQ(FileBytes(), QByteArray("Caf\xE9 \x80" "5") + QByteArray(20, ' '));
}

TEST_F(BannerTextTest, TheDialogOpensWithTheBannerTextAndItsLineBreaks) {
  // The blanks at the end must show that opening does not trim; that happens only with OK. The CR
  // LF pair appears in the box as a single newline.
  s.BannerText = "Line one\r\nLine two  ";
  BannerTextModel model(s, messages);
  BannerTextDialog dialog(model);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change the Banner Text"));
  EXPECT_EQ(dialog.size(), QSize(491, 150));
  EXPECT_EQ(dialog.TextBox()->geometry(), QRect(16, 8, 457, 97));
  EXPECT_EQ(dialog.OkButton()->geometry(), QRect(96, 112, 297, 33));
  EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("&OK"));
  EXPECT_TRUE(dialog.OkButton()->isDefault());
  EXPECT_TRUE(dialog.OkButton()->font().bold());
  EXPECT_FALSE(dialog.TextBox()->font().bold());
  EXPECT_DOUBLE_EQ(dialog.OkButton()->font().pointSizeF(), 12);
  EXPECT_DOUBLE_EQ(dialog.TextBox()->font().pointSizeF(), 12);
  // The window's and the button's background: the system's window-background
  // colour (what input fields are filled with), in a flat look.
  const QColor windowBackground = QApplication::palette().color(QPalette::Base);
  // Grabbing renders the dialog into an image without showing it, so single pixels can be
  // compared.
  const QImage shown = dialog.grab().toImage();
  // This point lies below the text box, which ends at y 105, and left of the button, which starts
  // at x 96, so it shows the bare window.
  EXPECT_EQ(shown.pixelColor(4, 140), windowBackground);
  EXPECT_EQ(shown.pixelColor(96 + 10, 112 + 5), windowBackground) << "inside the button";
  EXPECT_EQ(shown.pixelColor(96, 112 + 16), QApplication::palette().color(QPalette::Text)) << "its plain frame";
  EXPECT_EQ(dialog.TextBox()->frameShadow(), QFrame::Plain);
  EXPECT_EQ(dialog.TextBox()->toPlainText(), QStringLiteral("Line one\nLine two  "));
  EXPECT_EQ(dialog.focusWidget(), dialog.TextBox());
}

TEST_F(BannerTextTest, EnterPressesOkWhileCtrlEnterStartsANewLine) {
  s.BannerText.clear();
  BannerTextModel model(s, messages);
  BannerTextDialog dialog(model);
  dialog.show();
  QTest::keyClicks(dialog.TextBox(), QStringLiteral("Aloha"));
  QTest::keyClick(dialog.TextBox(), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClicks(dialog.TextBox(), QStringLiteral("friends"));
  EXPECT_EQ(dialog.TextBox()->toPlainText(), QStringLiteral("Aloha\nfriends"));
  EXPECT_TRUE(dialog.isVisible());
  // Neither typing nor the new line may store anything before OK.
  EXPECT_TRUE(s.NewBannerText.empty());

  QTest::keyClick(dialog.TextBox(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(s.NewBannerText, "Aloha\r\nfriends" + std::string(20, ' '));
}

// Runs the Banner Text command; `play` acts on the dialog once it is shown.
template <typename Play>
void RunCommand(GameSession& s, FileStore& files, MessageBoxes& messages, Play play) {
  // The command blocks in the dialog's own event loop, so the action must be queued before it
  // starts; the timer then fires inside that loop, when the dialog is the active modal widget.
  QTimer::singleShot(0, [play] {
    auto* dialog = qobject_cast<BannerTextDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      ADD_FAILURE() << "the banner-text dialog is not shown modally";
      return;
    }
    play(*dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog is still open";
      // Without this a dialog that was not closed would keep the command, and with it the test
      // run, waiting for good.
      dialog->reject();
    }
  });
  QtDialogs dialogs(nullptr);
  ChangeBannerText(s, dialogs, files, messages);
}

TEST_F(BannerTextTest, ClosingTheDialogFromItsFrameChangesNothing) {
  WriteFile("Old news");
  s.BannerText = "Old news";
  // A text left from an earlier OK must not be mistaken for a new confirmation when this dialog is
  // merely closed.
  s.NewBannerText = "Earlier text" + std::string(20, ' ');
  s.BannerReady = true;
  RunCommand(s, disk, messages, [](BannerTextDialog& dialog) {
    dialog.TextBox()->setPlainText(QStringLiteral("Typed, then thrown away"));
    dialog.close();
  });
  EXPECT_EQ(s.BannerText, "Old news");
  EXPECT_EQ(s.NewBannerText, "Earlier text" + std::string(20, ' '));
  EXPECT_TRUE(s.BannerReady);
  EXPECT_EQ(FileBytes(), QByteArray("Old news"));
  EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(BannerTextTest, TheCommandStoresWhatOkConfirms) {
  RunCommand(s, disk, messages, [](BannerTextDialog& dialog) {
    dialog.TextBox()->setPlainText(QStringLiteral(" Big wave "));
    // Key_Enter is the key on the numeric keypad; the main one, Key_Return, is covered by the test
    // of the typed lines.
    QTest::keyClick(dialog.TextBox(), Qt::Key_Enter);
  });
  EXPECT_EQ(s.BannerText, "Big wave" + std::string(20, ' '));
  EXPECT_EQ(FileBytes(), QByteArray("Big wave") + QByteArray(20, ' '));
}

// Makes writes into a folder fail for as long as it lives. A user other than
// root is refused by the folder's permissions; root ignores those, so for root
// the process may write no file longer than a few bytes, as on a full disk.
class WritesFail {
 public:
  explicit WritesFail(const QString& folder) : folder_(folder) {
    if (geteuid() != 0) {
      // Without the write permission no file can be created, replaced or removed in the folder,
      // while existing files stay readable.
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    } else {
      getrlimit(RLIMIT_FSIZE, &saved_);
      rlimit small = saved_;
      // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
      // raise the soft one again.
      small.rlim_cur = 4;
      // Exceeding the limit raises SIGXFSZ, which ends the process by default; with the signal
      // ignored, the write returns an error instead.
      previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &small);
      limited_ = true;
    }
  }
  ~WritesFail() {
    if (limited_) {
      // The limit is lifted before the old handler returns, so no write can meet the default
      // action in between.
      setrlimit(RLIMIT_FSIZE, &saved_);
      std::signal(SIGXFSZ, previousHandler_);
    } else {
      // The owner needs write access again, or the temporary folder could not be emptied and
      // removed at the end of the test.
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  // A copy would undo the change a second time, and possibly while the original still relies on
  // it.
  WritesFail(const WritesFail&) = delete;
  WritesFail& operator=(const WritesFail&) = delete;

 private:
  QString folder_;
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
  // Tells the destructor which of the two ways was taken, so that it undoes just that one.
  bool limited_ = false;
};

TEST_F(BannerTextTest, AFailedWriteKeepsTheOldFileReportsItAndUsesTheNewText) {
  WriteFile("Old reef news");
  s.BannerReady = true;
  {
    // The file size limit holds for the whole process, so the block ends it as soon as the write
    // has been tried.
    WritesFail refuse(dir.path());
    ConfirmText("Fresh reef news");
  }
  EXPECT_EQ(FileBytes(), QByteArray("Old reef news"));
  // The new text is shown even though it could not be saved, and the old picture is outdated as
  // after a successful write.
  EXPECT_EQ(s.BannerText, "Fresh reef news" + std::string(20, ' '));
  EXPECT_FALSE(s.BannerReady);
  ASSERT_FALSE(messages.warnings.empty());
  EXPECT_NE(messages.warnings[0].text.find(BannerPath().toStdString()), std::string::npos)
      << messages.warnings[0].text;
  // No half-written file is left beside the old one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("CORAL.BAN")});
}

TEST_F(BannerTextTest, ABannerPathTakenByAFolderIsReportedAndLeftAlone) {
  // Here the folder is writable, but the name of the file is taken by a folder, which must be
  // neither replaced nor removed.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("CORAL.BAN")));
  ConfirmText("Reef");
  EXPECT_TRUE(QFileInfo(BannerPath()).isDir());
  EXPECT_EQ(s.BannerText, "Reef" + std::string(20, ' '));
  ASSERT_FALSE(messages.warnings.empty());
  EXPECT_NE(messages.warnings[0].text.find(BannerPath().toStdString()), std::string::npos);
}

TEST_F(BannerTextTest, AMissingProgramFolderIsReported) {
  // The folder is never created, so the file has no place to go; the warning has to name the full
  // path that was tried.
  s.AppDir = dir.filePath(QStringLiteral("gone")).toStdString();
  ConfirmText("Reef");
  EXPECT_EQ(s.BannerText, "Reef" + std::string(20, ' '));
  ASSERT_FALSE(messages.warnings.empty());
  EXPECT_NE(messages.warnings[0].text.find(s.AppDir + "/CORAL.BAN"), std::string::npos);
}

TEST_F(BannerTextTest, EachThemeWritesItsOwnFile) {
  WriteFile("Coral text");
  // The file name follows the theme at the time of saving, so the coral file written before must
  // keep its bytes.
  s.ThemeInfo = ThemeTableRow(2);
  ConfirmText("Safari text");
  EXPECT_EQ(FileBytes(), QByteArray("Coral text"));
  QFile safari(dir.filePath(QStringLiteral("SAFARI.BAN")));
  ASSERT_TRUE(safari.open(QIODevice::ReadOnly));
  EXPECT_EQ(safari.readAll(), QByteArray("Safari text") + QByteArray(20, ' '));
}

}  // namespace
}  // namespace tikirama
