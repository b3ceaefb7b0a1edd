// The Load/Save dialog and the File menu's Load and Save commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>

#include "DiskFileStore.h"
#include "LoadSaveCommand.h"
#include "LoadSaveDialog.h"
#include "SaveFileImage.h"
#include "saved_games_fakes.h"

// Failures show the text, not its UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tikirama {
namespace {

using testing::GameState;
using testing::RecordingMenus;
using testing::RecordingMessages;
using testing::SessionInTheme;

class LoadSaveDialogTest : public ::testing::Test {
 protected:
  // The application lives as long as the suite, and ends before the program
  // does: Qt's own clean-up at exit must find it gone.
  static void SetUpTestSuite() { app_ = std::make_unique<QApplication>(argc_, argv_); }
  static void TearDownTestSuite() { app_.reset(); }

  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string FilePath() const { return dir_.path().toStdString() + "/TROPICAL.SAV"; }
  std::string FileBytes() const {
    QFile file(QString::fromStdString(FilePath()));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }
  void WriteFile(const std::string& bytes) const { std::ofstream(FilePath(), std::ios::binary) << bytes; }

  std::array<std::string, SlotCount> Names() {
    EXPECT_TRUE(games_.EnsureSaveFile());
    const auto names = games_.ReadSlotNames();
    EXPECT_TRUE(names);
    return names.value_or(std::array<std::string, SlotCount>{});
  }

  // Acts on the dialog the command opens, once it is on screen. Returns
  // whether a dialog was opened at all.
  bool RunCommand(int index, std::function<void(LoadSave&)> act) {
    bool opened = false;
    QTimer::singleShot(0, [&opened, act] {
      if (auto* dialog = qobject_cast<LoadSave*>(QApplication::activeModalWidget())) {
        opened = true;
        act(*dialog);
        // Whatever the action did, the dialog must not stay open.
        if (dialog->isVisible()) dialog->reject();
      }
    });
    mnuLoadSave_Click(games_, nullptr, index);
    QCoreApplication::processEvents();
    return opened;
  }

  static inline char name_[] = "load_save_dialog_test";
  static inline char* argv_[] = {name_, nullptr};
  static inline int argc_ = 1;
  static inline std::unique_ptr<QApplication> app_;

  QTemporaryDir dir_;
  GameSession session_ = SessionInTheme(0, dir_.path().toStdString());
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  DiskFileStore disk_;
  SavedGames games_{session_, menus_, messages_, disk_};
};

// ---------------------------------------------------------------- look

TEST_F(LoadSaveDialogTest, ControlsStandWhereTheGameAlwaysHadThem) {
  LoadSave dialog(games_, Names(), DialogMode::Save);
  struct Case {
    QWidget* control;
    QRect where;
  };
  std::vector<Case> cases = {
      {dialog.Label1(), {8, 8, 129, 25}},
      {dialog.Text1(), {144, 8, 161, 19}},
      {dialog.Command2(), {24, 224, 113, 33}},
      {dialog.Command3(), {176, 224, 113, 33}},
  };
  for (int i = 0; i < 5; ++i) cases.push_back({dialog.Command1(i), {8, 40 + 32 * i, 145, 25}});
  for (int i = 5; i < 10; ++i) cases.push_back({dialog.Command1(i), {160, 40 + 32 * (i - 5), 145, 25}});
  for (const auto& c : cases) EXPECT_EQ(c.control->geometry(), c.where) << c.control->objectName().toStdString();
}

TEST_F(LoadSaveDialogTest, FixedGreyWindowInTheGamesTypeface) {
  LoadSave dialog(games_, Names(), DialogMode::Load);
  EXPECT_EQ(dialog.minimumSize(), QSize(312, 273));
  EXPECT_EQ(dialog.maximumSize(), QSize(312, 273));
  const auto flags = dialog.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(dialog.font().family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), 8.25);
  EXPECT_TRUE(dialog.font().bold());
  EXPECT_FALSE(dialog.Command1(0)->font().bold());
  EXPECT_DOUBLE_EQ(dialog.Command1(0)->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(dialog.Label1()->font().pointSizeF(), 9.75);
  EXPECT_TRUE(dialog.Label1()->font().bold());
  EXPECT_EQ(dialog.Label1()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(dialog.Label1()->text(), "Name of Game:");
  EXPECT_EQ(dialog.Command2()->text(), "&Cancel");
  EXPECT_EQ(dialog.Command3()->text(), "&OK");
}

TEST_F(LoadSaveDialogTest, CaptionNamesTheModeAndButtonsNameTheSlots) {
  const auto names = Names();
  const std::pair<DialogMode, QString> modes[] = {{DialogMode::Load, "Load a Game"},
                                                  {DialogMode::Save, "Save a Game"}};
  for (const auto& [mode, caption] : modes) {
    LoadSave dialog(games_, names, mode);
    EXPECT_EQ(dialog.windowTitle(), caption);
    for (int i = 0; i < SlotCount; ++i) {
      EXPECT_EQ(dialog.Command1(i)->text().toStdString(), "Game Slot #" + std::to_string(i + 1));
    }
    EXPECT_TRUE(dialog.Label1()->isHidden());
    EXPECT_TRUE(dialog.Text1()->isHidden());
    EXPECT_TRUE(dialog.Command3()->isHidden());
    EXPECT_TRUE(dialog.Command2()->isDefault());
    EXPECT_EQ(dialog.SaveSlot(), -1);
    EXPECT_EQ(session_.LoadSlot, -1);
  }
}

TEST_F(LoadSaveDialogTest, TabGoesThroughTheSlotsThenCancelOkAndTheName) {
  LoadSave dialog(games_, Names(), DialogMode::Save);
  std::vector<QWidget*> expected;
  for (int i = 0; i < SlotCount; ++i) expected.push_back(dialog.Command1(i));
  expected.insert(expected.end(), {dialog.Command2(), dialog.Command3(), dialog.Text1()});

  std::vector<QWidget*> order;
  QWidget* widget = dialog.Command1(0);
  do {
    if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
    widget = widget->nextInFocusChain();
  } while (widget != dialog.Command1(0));
  EXPECT_EQ(order, expected);
}

TEST_F(LoadSaveDialogTest, AmpersandInANameIsShownAsItself) {
  auto names = Names();
  names[2] = "Salt & Pepper";
  LoadSave dialog(games_, names, DialogMode::Save);
  EXPECT_EQ(dialog.Command1(2)->text(), "Salt && Pepper");
  dialog.Command1_Click(2);
  EXPECT_EQ(dialog.Text1()->text(), "Salt & Pepper");
}

// ---------------------------------------------------------------- saving

TEST_F(LoadSaveDialogTest, PickingASlotToSaveAsksForTheNameWithTheOldOneSelected) {
  LoadSave dialog(games_, Names(), DialogMode::Save);
  dialog.show();
  QTest::mouseClick(dialog.Command1(3), Qt::LeftButton);
  EXPECT_EQ(dialog.SaveSlot(), 3);
  EXPECT_FALSE(dialog.Label1()->isHidden());
  EXPECT_FALSE(dialog.Text1()->isHidden());
  EXPECT_FALSE(dialog.Command3()->isHidden());
  EXPECT_TRUE(dialog.Command3()->isDefault());
  EXPECT_FALSE(dialog.Command2()->isDefault());
  EXPECT_EQ(dialog.Text1()->text(), "Game Slot #4");
  EXPECT_EQ(dialog.Text1()->selectionStart(), 0);
  EXPECT_EQ(dialog.Text1()->selectedText(), "Game Slot #4");

  // Typing replaces the selected name; OK saves under the typed one.
  QTest::keyClicks(dialog.Text1(), "  Jackpot Night  ");
  EXPECT_EQ(dialog.Text1()->text(), "  Jackpot Night  ");
  QTest::mouseClick(dialog.Command3(), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(FileBytes().substr(3 * SlotStride, 40), "Jackpot Night" + std::string(27, ' '));
  EXPECT_EQ(session_.LoadSlot, -1);
}

TEST_F(LoadSaveDialogTest, NameBoxSelectsItsNameWithoutTheTrailingBlanksWhenFocused) {
  struct Case {
    QString text;
    QString selected;
  };
  const Case cases[] = {{"Lucky  ", "Lucky"}, {"Lucky", "Lucky"}, {"   ", ""}, {" ab  ", " a"}};
  LoadSave dialog(games_, Names(), DialogMode::Save);
  dialog.Command1_Click(0);
  for (const auto& c : cases) {
    dialog.Text1()->setText(c.text);
    dialog.Text1()->deselect();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(dialog.Text1(), &focusIn);
    EXPECT_EQ(dialog.Text1()->selectedText(), c.selected) << c.text.toStdString();
    if (!c.selected.isEmpty()) {
      EXPECT_EQ(dialog.Text1()->selectionStart(), 0);
    }
  }
}

TEST_F(LoadSaveDialogTest, BlankNameClosesWithoutSaving) {
  LoadSave dialog(games_, Names(), DialogMode::Save);
  const std::string file = FileBytes();
  dialog.show();
  dialog.Command1_Click(5);
  dialog.Text1()->setText("     ");
  dialog.Command3_Click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(FileBytes(), file);
  EXPECT_TRUE(messages_.shown.empty());
}

// Cancel, the close box and Escape leave everything as it was, in both
// modes, also after a slot was picked for saving.
TEST_F(LoadSaveDialogTest, EveryWayOutButOkChangesNothing) {
  const std::pair<const char*, std::function<void(LoadSave&)>> ways[] = {
      {"Cancel", [](LoadSave& d) { QTest::mouseClick(d.Command2(), Qt::LeftButton); }},
      {"close box", [](LoadSave& d) { d.close(); }},
      {"Escape", [](LoadSave& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  const auto names = Names();
  const std::string file = FileBytes();
  for (const auto mode : {DialogMode::Load, DialogMode::Save}) {
    for (const auto& [what, leave] : ways) {
      const auto before = GameState(session_);
      LoadSave dialog(games_, names, mode);
      dialog.show();
      if (mode == DialogMode::Save) {
        dialog.Command1_Click(1);
        dialog.Text1()->setText("Never saved");
      }
      leave(dialog);
      EXPECT_FALSE(dialog.isVisible()) << what;
      EXPECT_EQ(dialog.result(), QDialog::Rejected) << what;
      EXPECT_EQ(session_.LoadSlot, -1) << what;
      EXPECT_EQ(GameState(session_), before) << what;
      EXPECT_EQ(FileBytes(), file) << what;
    }
  }
}

// Enter presses the button that has the focus; only from the name box does it
// press the default button.
TEST_F(LoadSaveDialogTest, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  struct Case {
    const char* what;
    DialogMode mode;
    int pickFirst;                             // slot named "Beach Party" before Enter, or -1
    std::function<QWidget*(LoadSave&)> focus;  // where Enter is pressed
    int result;
    int loadSlot;
    int saveSlot;
  };
  const Case cases[] = {
      {"slot in Load", DialogMode::Load, -1, [](LoadSave& d) { return d.Command1(4); }, QDialog::Accepted, 4, -1},
      {"slot in Save", DialogMode::Save, -1, [](LoadSave& d) { return d.Command1(6); }, -1, -1, 6},
      {"Cancel", DialogMode::Load, -1, [](LoadSave& d) { return d.Command2(); }, QDialog::Rejected, -1, -1},
      {"name box", DialogMode::Save, 2, [](LoadSave& d) { return d.Text1(); }, QDialog::Accepted, -1, 2},
  };
  const auto names = Names();
  for (const auto& c : cases) {
    LoadSave dialog(games_, names, c.mode);
    dialog.show();
    if (c.pickFirst >= 0) {
      dialog.Command1_Click(c.pickFirst);
      dialog.Text1()->setText("Beach Party");
    }
    QWidget* target = c.focus(dialog);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    if (c.result < 0) {
      EXPECT_TRUE(dialog.isVisible()) << c.what;
      EXPECT_FALSE(dialog.Text1()->isHidden()) << c.what;
    } else {
      EXPECT_FALSE(dialog.isVisible()) << c.what;
      EXPECT_EQ(dialog.result(), c.result) << c.what;
    }
    EXPECT_EQ(session_.LoadSlot, c.loadSlot) << c.what;
    EXPECT_EQ(dialog.SaveSlot(), c.saveSlot) << c.what;
  }
  EXPECT_EQ(FileBytes().substr(2 * SlotStride, 40), "Beach Party" + std::string(29, ' '));
}

// ---------------------------------------------------------------- loading

TEST_F(LoadSaveDialogTest, OneClickInTheLoadDialogPicksTheSlotAndCloses) {
  LoadSave dialog(games_, Names(), DialogMode::Load);
  dialog.show();
  QTest::mouseClick(dialog.Command1(7), Qt::LeftButton);
  EXPECT_EQ(session_.LoadSlot, 7);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Text1()->isHidden());
  EXPECT_TRUE(dialog.Label1()->isHidden());
}

// ---------------------------------------------------------------- the commands

TEST_F(LoadSaveDialogTest, FirstLoadCreatesTheFileAndLoadsThePickedSlot) {
  std::array<QString, SlotCount> captions;
  const bool opened = RunCommand(0, [&](LoadSave& dialog) {
    for (int i = 0; i < SlotCount; ++i) captions[static_cast<std::size_t>(i)] = dialog.Command1(i)->text();
    QTest::mouseClick(dialog.Command1(2), Qt::LeftButton);
  });
  ASSERT_TRUE(opened);
  EXPECT_EQ(FileBytes(), SaveFileImage::New().Bytes());
  EXPECT_EQ(captions[0], "Game Slot #1");
  EXPECT_EQ(captions[9], "Game Slot #10");
  EXPECT_EQ(session_.Credits, 50000);
  EXPECT_EQ(session_.Jackpot[0], 5000);
  ASSERT_EQ(menus_.calls.size(), 4u);
  EXPECT_EQ(menus_.calls[0].command, "SelectBetAmount");
  EXPECT_EQ(menus_.calls[0].index, 1);
}

TEST_F(LoadSaveDialogTest, CancelledLoadLoadsNothing) {
  const auto before = GameState(session_);
  ASSERT_TRUE(RunCommand(0, [](LoadSave& dialog) { dialog.Command2_Click(); }));
  EXPECT_EQ(GameState(session_), before);
  EXPECT_TRUE(menus_.calls.empty());
}

TEST_F(LoadSaveDialogTest, SavedNameShowsOnItsButtonNextTime) {
  ASSERT_TRUE(RunCommand(1, [](LoadSave& dialog) {
    dialog.Command1_Click(6);
    dialog.Text1()->setText(QString::fromUtf8("  Zo\xC3\xAB \xE6\x97\xA5 and a name that goes on for far too long  "));
    dialog.Command3_Click();
  }));
  QString shown;
  ASSERT_TRUE(RunCommand(0, [&](LoadSave& dialog) {
    shown = dialog.Command1(6)->text();
    dialog.Command2_Click();
  }));
  // What the file can hold: Windows-1252, 40 characters.
  EXPECT_EQ(shown, QString::fromUtf8("Zo\xC3\xAB ? and a name that goes on for far to"));
  EXPECT_EQ(FileBytes().substr(6 * SlotStride, 40), "Zo\xEB ? and a name that goes on for far to");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LoadSaveDialogTest, ShortFileStillOpensButItsMissingSlotDoesNotLoad) {
  const std::string shortFile = SaveFileImage::New().Bytes().substr(0, 4 * SlotStride);
  WriteFile(shortFile);
  const auto before = GameState(session_);
  QString caption;
  ASSERT_TRUE(RunCommand(0, [&](LoadSave& dialog) {
    caption = dialog.Command1(8)->text();
    dialog.Command1_Click(8);
  }));
  EXPECT_EQ(caption, "Game Slot #9");
  EXPECT_EQ(session_.LoadSlot, 8);
  auto expected = before;
  std::get<8>(expected) = 8;  // the picked slot, and nothing else
  EXPECT_EQ(GameState(session_), expected);
  EXPECT_TRUE(menus_.calls.empty());
  EXPECT_EQ(FileBytes(), shortFile);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Load Failed");
}

TEST_F(LoadSaveDialogTest, NoDialogWhenTheSaveFileCannotBeCreated) {
  std::ofstream(dir_.path().toStdString() + "/FILE", std::ios::binary) << "not a folder";
  session_.AppDir = dir_.path().toStdString() + "/FILE";
  EXPECT_FALSE(RunCommand(1, [](LoadSave&) {}));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Create Save File");
}

}  // namespace
}  // namespace tikirama
