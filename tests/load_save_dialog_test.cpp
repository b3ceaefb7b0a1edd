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
#include "QtDialogs.h"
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

// A dialog with its model, as the File menu's command makes them.
struct OpenDialog {
  // Takes the slot names by value and moves them into the model, so a test can change its own
  // array first and hand over the result.
  OpenDialog(SavedGames& games, std::array<std::string, SlotCount> names, DialogMode mode)
      : model(games, std::move(names), mode), dialog(model) {}
  // Must stay ahead of the dialog. Members are built in the order they are declared and destroyed
  // in reverse, so the dialog gets a finished model and is gone before the model is.
  LoadSaveModel model;
  LoadSaveDialog dialog;
};

// Each test gets a folder, a session and a SavedGames of its own, and writes a real file on disk,
// while one QApplication serves the whole suite. A test either builds an OpenDialog and drives it
// directly, or goes through RunCommand to see what the menu command does around the dialog.
class LoadSaveDialogTest : public ::testing::Test {
 protected:
  // The application lives as long as the suite, and ends before the program
  // does: Qt's own clean-up at exit must find it gone.
  static void SetUpTestSuite() { app_ = std::make_unique<QApplication>(argc_, argv_); }
  static void TearDownTestSuite() { app_.reset(); }

  // A fatal failure here keeps the test body from running, so no test goes on to write into a
  // folder that was never made.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // The session is given the same folder, so this is where the tests expect SavedGames to keep its
  // file.
  std::string FilePath() const { return dir_.path().toStdString() + "/TROPICAL.SAV"; }
  // A file that cannot be opened gives a marker text instead of an empty string, so a comparison
  // can tell a missing file from an empty one.
  std::string FileBytes() const {
    QFile file(QString::fromStdString(FilePath()));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
  }
  // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end of the
  // statement, so the content is written out before the function returns.
  void WriteFile(const std::string& bytes) const { std::ofstream(FilePath(), std::ios::binary) << bytes; }

  // Makes the file before reading names from it, so a test that calls this can rely on FileBytes
  // afterwards. The checks are not fatal: when reading fails the test is marked as failed and goes
  // on with ten empty names.
  std::array<std::string, SlotCount> Names() {
    EXPECT_TRUE(games_.EnsureSaveFile());
    const auto names = games_.ReadSlotNames();
    EXPECT_TRUE(names);
    return names.value_or(std::array<std::string, SlotCount>{});
  }

  // Acts on the dialog the command opens, once it is on screen. Returns
  // whether a dialog was opened at all.
  bool RunCommand(int index, std::function<void(LoadSaveDialog&)> act) {
    bool opened = false;
    // The timer is queued before the command runs, because the action has to happen while the
    // command is still busy with its open dialog. It copies the action but refers to the local
    // flag, so it must fire before this function returns.
    QTimer::singleShot(0, [&opened, act] {
      // The cast gives null when no modal widget is active or when it is some other kind of
      // widget; the flag then stays false.
      if (auto* dialog = qobject_cast<LoadSaveDialog*>(QApplication::activeModalWidget())) {
        opened = true;
        act(*dialog);
        // Whatever the action did, the dialog must not stay open.
        if (dialog->isVisible()) dialog->reject();
      }
    });
    QtDialogs dialogs(nullptr);
    RunLoadSaveCommand(games_, dialogs, index);
    // When the command opens no dialog, the timer may still be waiting. This lets it fire while
    // the flag it refers to exists; it then finds no dialog and changes nothing.
    QCoreApplication::processEvents();
    return opened;
  }

  // QApplication keeps a reference to the argument count and uses the argument array for as long
  // as it lives, so these are statics and not locals of SetUpTestSuite. The name is a writable
  // array because argv takes char pointers that are not const.
  static inline char name_[] = "load_save_dialog_test";
  static inline char* argv_[] = {name_, nullptr};
  static inline int argc_ = 1;
  static inline std::unique_ptr<QApplication> app_;

  QTemporaryDir dir_;
  // The order of these members matters: the session needs the folder's path, the menus need the
  // session, and SavedGames needs all of them. Moving one up would use a member before it is
  // built.
  GameSession session_ = SessionInTheme(0, dir_.path().toStdString());
  RecordingMenus menus_{session_};
  RecordingMessages messages_;
  DiskFileStore disk_;
  // The same recorder is passed for two parameters, so what is recorded through either of them
  // ends up in one list of calls.
  SavedGames games_{session_, menus_, menus_, messages_, disk_};
};

// ---------------------------------------------------------------- look

TEST_F(LoadSaveDialogTest, ControlsStandWhereTheGameAlwaysHadThem) {
  OpenDialog open(games_, Names(), DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  struct Case {
    QWidget* control;
    QRect where;
  };
  std::vector<Case> cases = {
      {dialog.NameLabel(), {8, 8, 129, 25}},
      {dialog.NameBox(), {144, 8, 161, 19}},
      {dialog.CancelButton(), {24, 224, 113, 33}},
      {dialog.OkButton(), {176, 224, 113, 33}},
  };
  // Slots 0 to 4 form the left column with a step of 32 pixels, so slot 3 stands at y = 40 + 96 =
  // 136.
  for (int i = 0; i < 5; ++i) cases.push_back({dialog.SlotButton(i), {8, 40 + 32 * i, 145, 25}});
  // The right column starts again at the top, hence i - 5: slot 7 stands at y = 40 + 64 = 104,
  // level with slot 2.
  for (int i = 5; i < 10; ++i) cases.push_back({dialog.SlotButton(i), {160, 40 + 32 * (i - 5), 145, 25}});
  for (const auto& c : cases) EXPECT_EQ(c.control->geometry(), c.where) << c.control->objectName().toStdString();
}

TEST_F(LoadSaveDialogTest, FixedGreyWindowInTheGamesTypeface) {
  OpenDialog open(games_, Names(), DialogMode::Load);
  LoadSaveDialog& dialog = open.dialog;
  // Equal minimum and maximum sizes are what keep the window from being resized.
  EXPECT_EQ(dialog.minimumSize(), QSize(312, 273));
  EXPECT_EQ(dialog.maximumSize(), QSize(312, 273));
  const auto flags = dialog.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // The grey is what the dialog shows around its controls.
  const QImage shown = dialog.grab().toImage();
  // Both points lie clear of the controls. The first is above and left of the label at (8, 8); the
  // second is between Cancel, which ends at x = 137, and OK, which starts at x = 176, and below
  // their lower edge at y = 257.
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(192, 192, 192));
  EXPECT_EQ(shown.pixelColor(156, 262), QColor(192, 192, 192));
  EXPECT_EQ(dialog.font().family(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), 8.25);
  EXPECT_TRUE(dialog.font().bold());
  // A child widget normally takes over its parent's font, so the plain weight has to be set on the
  // slot buttons themselves while the size stays that of the dialog.
  EXPECT_FALSE(dialog.SlotButton(0)->font().bold());
  EXPECT_DOUBLE_EQ(dialog.SlotButton(0)->font().pointSizeF(), 8.25);
  EXPECT_DOUBLE_EQ(dialog.NameLabel()->font().pointSizeF(), 9.75);
  EXPECT_TRUE(dialog.NameLabel()->font().bold());
  EXPECT_EQ(dialog.NameLabel()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(dialog.NameLabel()->text(), "Name of Game:");
  // The ampersand marks the letter that works as the button's Alt shortcut and is not drawn as a
  // character.
  EXPECT_EQ(dialog.CancelButton()->text(), "&Cancel");
  EXPECT_EQ(dialog.OkButton()->text(), "&OK");
}

TEST_F(LoadSaveDialogTest, CaptionNamesTheModeAndButtonsNameTheSlots) {
  const auto names = Names();
  const std::pair<DialogMode, QString> modes[] = {{DialogMode::Load, "Load a Game"},
                                                  {DialogMode::Save, "Save a Game"}};
  for (const auto& [mode, caption] : modes) {
    OpenDialog open(games_, names, mode);
    LoadSaveDialog& dialog = open.dialog;
    EXPECT_EQ(dialog.windowTitle(), caption);
    for (int i = 0; i < SlotCount; ++i) {
      EXPECT_EQ(dialog.SlotButton(i)->text().toStdString(), "Game Slot #" + std::to_string(i + 1));
    }
    // The dialog is not shown in this test, so isVisible would be false for each control. isHidden
    // tells whether the control itself was hidden, which is the state that matters once the window
    // opens.
    EXPECT_TRUE(dialog.NameLabel()->isHidden());
    EXPECT_TRUE(dialog.NameBox()->isHidden());
    EXPECT_TRUE(dialog.OkButton()->isHidden());
    EXPECT_TRUE(dialog.CancelButton()->isDefault());
    // -1 stands for no slot, both for the slot to save to and for the session's slot to load.
    EXPECT_EQ(dialog.SaveSlot(), -1);
    EXPECT_EQ(session_.SlotToLoad, -1);
  }
}

TEST_F(LoadSaveDialogTest, TabGoesThroughTheSlotsThenCancelOkAndTheName) {
  OpenDialog open(games_, Names(), DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  std::vector<QWidget*> expected;
  for (int i = 0; i < SlotCount; ++i) expected.push_back(dialog.SlotButton(i));
  expected.insert(expected.end(), {dialog.CancelButton(), dialog.OkButton(), dialog.NameBox()});

  std::vector<QWidget*> order;
  QWidget* widget = dialog.SlotButton(0);
  do {
    // The focus chain also runs through widgets that Tab does not stop at, so those are left out.
    // Hidden widgets remain in the chain, which is why OK and the name box are found although no
    // slot has been picked.
    if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
    // The chain is a ring, so following it from the first slot button leads back there and ends
    // the loop.
    widget = widget->nextInFocusChain();
  } while (widget != dialog.SlotButton(0));
  EXPECT_EQ(order, expected);
}

TEST_F(LoadSaveDialogTest, AmpersandInANameIsShownAsItself) {
  auto names = Names();
  names[2] = "Salt & Pepper";
  OpenDialog open(games_, names, DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  // A button reads a single ampersand as a shortcut mark, so the name must be doubled there to
  // show one. The name box has no such marks and gets the name as it is.
  EXPECT_EQ(dialog.SlotButton(2)->text(), "Salt && Pepper");
  dialog.PickSlot(2);
  EXPECT_EQ(dialog.NameBox()->text(), "Salt & Pepper");
}

// A name too long for its button keeps its start and loses its end; the
// whole name shows in the button's tip and in the name box.
TEST_F(LoadSaveDialogTest, LongNameShowsItsStartAndEndsInAnEllipsis) {
  auto names = Names();
  // The ampersand makes this name go through both the shortening and the doubling.
  const std::string longName = "Grand Tour & Lagoon Night of the Reefs 40";
  names[4] = longName;
  names[5] = "Short";
  OpenDialog open(games_, names, DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  const QPushButton* button = dialog.SlotButton(4);
  // Turns the doubled ampersand back into one, so that the checks below, the width above all,
  // apply to the text as it is drawn.
  const QString shown = button->text().replace("&&", "&");
  EXPECT_TRUE(shown.startsWith("Grand Tour & ")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), button->width());
  // Only the part after the ampersand is compared, which leaves open how the tip writes that
  // character.
  EXPECT_TRUE(button->toolTip().contains("Lagoon Night of the Reefs 40"));
  EXPECT_EQ(dialog.SlotButton(5)->text(), "Short");
  EXPECT_TRUE(dialog.SlotButton(5)->toolTip().isEmpty());
  dialog.PickSlot(4);
  EXPECT_EQ(dialog.NameBox()->text().toStdString(), longName);
}

// ---------------------------------------------------------------- saving

TEST_F(LoadSaveDialogTest, PickingASlotToSaveAsksForTheNameWithTheOldOneSelected) {
  OpenDialog open(games_, Names(), DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  // The dialog has to be on screen first, or the later check that it is no longer visible would
  // prove nothing.
  dialog.show();
  QTest::mouseClick(dialog.SlotButton(3), Qt::LeftButton);
  EXPECT_EQ(dialog.SaveSlot(), 3);
  EXPECT_FALSE(dialog.NameLabel()->isHidden());
  EXPECT_FALSE(dialog.NameBox()->isHidden());
  EXPECT_FALSE(dialog.OkButton()->isHidden());
  EXPECT_TRUE(dialog.OkButton()->isDefault());
  EXPECT_FALSE(dialog.CancelButton()->isDefault());
  EXPECT_EQ(dialog.NameBox()->text(), "Game Slot #4");
  EXPECT_EQ(dialog.NameBox()->selectionStart(), 0);
  EXPECT_EQ(dialog.NameBox()->selectedText(), "Game Slot #4");

  // Typing replaces the selected name; OK saves under the typed one.
  QTest::keyClicks(dialog.NameBox(), "  Jackpot Night  ");
  // The blanks stay in the box while the user types; they are dropped only when the name is saved.
  EXPECT_EQ(dialog.NameBox()->text(), "  Jackpot Night  ");
  QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The name field of a slot is 40 bytes and is filled up with blanks: 13 letters and 27 blanks
  // here. Slots follow each other at SlotStride, so slot 3 starts at three times that.
  EXPECT_EQ(FileBytes().substr(3 * SlotStride, 40), "Jackpot Night" + std::string(27, ' '));
  EXPECT_EQ(session_.SlotToLoad, -1);
}

TEST_F(LoadSaveDialogTest, NameBoxSelectsItsNameWithoutTheTrailingBlanksWhenFocused) {
  struct Case {
    QString text;
    QString selected;
  };
  // The selection is as long as the name without its outer blanks but begins at the first
  // character of the box. For the last case the name is two characters long, so the selection
  // covers the leading blank and the first letter.
  const Case cases[] = {{"Lucky  ", "Lucky"}, {"Lucky", "Lucky"}, {"   ", ""}, {" ab  ", " a"}};
  OpenDialog open(games_, Names(), DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  dialog.PickSlot(0);
  for (const auto& c : cases) {
    dialog.NameBox()->setText(c.text);
    // Clears any selection first, so that what is found below was made by the focus event.
    dialog.NameBox()->deselect();
    // Sending the event directly avoids depending on the window system to give the focus to a
    // window that is not shown.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(dialog.NameBox(), &focusIn);
    EXPECT_EQ(dialog.NameBox()->selectedText(), c.selected) << c.text.toStdString();
    // Without a selection QLineEdit reports a start of -1, so the start is checked only where
    // something should be selected.
    if (!c.selected.isEmpty()) {
      EXPECT_EQ(dialog.NameBox()->selectionStart(), 0);
    }
  }
}

TEST_F(LoadSaveDialogTest, BlankNameClosesWithoutSaving) {
  OpenDialog open(games_, Names(), DialogMode::Save);
  LoadSaveDialog& dialog = open.dialog;
  // Read after the dialog was built, because Names has created the file by then.
  const std::string file = FileBytes();
  dialog.show();
  dialog.PickSlot(5);
  dialog.NameBox()->setText("     ");
  dialog.ConfirmName();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(FileBytes(), file);
  EXPECT_TRUE(messages_.shown.empty());
}

// Cancel, the close box and Escape leave everything as it was, in both
// modes, also after a slot was picked for saving.
TEST_F(LoadSaveDialogTest, EveryWayOutButOkChangesNothing) {
  const std::pair<const char*, std::function<void(LoadSaveDialog&)>> ways[] = {
      {"Cancel", [](LoadSaveDialog& d) { QTest::mouseClick(d.CancelButton(), Qt::LeftButton); }},
      {"close box", [](LoadSaveDialog& d) { d.close(); }},
      {"Escape", [](LoadSaveDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  const auto names = Names();
  const std::string file = FileBytes();
  for (const auto mode : {DialogMode::Load, DialogMode::Save}) {
    for (const auto& [what, leave] : ways) {
      const auto before = GameState(session_);
      OpenDialog open(games_, names, mode);
    LoadSaveDialog& dialog = open.dialog;
      dialog.show();
      // Only the Save dialog stays open after a pick. In the Load dialog a pick loads the slot at
      // once and closes, which would leave nothing to cancel.
      if (mode == DialogMode::Save) {
        dialog.PickSlot(1);
        dialog.NameBox()->setText("Never saved");
      }
      leave(dialog);
      EXPECT_FALSE(dialog.isVisible()) << what;
      EXPECT_EQ(dialog.result(), QDialog::Rejected) << what;
      EXPECT_EQ(session_.SlotToLoad, -1) << what;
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
    std::function<QWidget*(LoadSaveDialog&)> focus;  // where Enter is pressed
    // -1 means that the dialog should stay open; it is neither of QDialog's own results, Rejected
    // (0) and Accepted (1).
    int result;
    int loadSlot;
    int saveSlot;
  };
  const Case cases[] = {
      {"slot in Load", DialogMode::Load, -1, [](LoadSaveDialog& d) { return d.SlotButton(4); }, QDialog::Accepted, 4, -1},
      {"slot in Save", DialogMode::Save, -1, [](LoadSaveDialog& d) { return d.SlotButton(6); }, -1, -1, 6},
      {"Cancel", DialogMode::Load, -1, [](LoadSaveDialog& d) { return d.CancelButton(); }, QDialog::Rejected, -1, -1},
      {"name box", DialogMode::Save, 2, [](LoadSaveDialog& d) { return d.NameBox(); }, QDialog::Accepted, -1, 2},
  };
  const auto names = Names();
  for (const auto& c : cases) {
    OpenDialog open(games_, names, c.mode);
    LoadSaveDialog& dialog = open.dialog;
    dialog.show();
    if (c.pickFirst >= 0) {
      dialog.PickSlot(c.pickFirst);
      dialog.NameBox()->setText("Beach Party");
    }
    QWidget* target = c.focus(dialog);
    target->setFocus();
    // A line edit passes Return on to the dialog, which then presses its default button. After a
    // pick in Save mode that is OK.
    QTest::keyClick(target, Qt::Key_Return);
    if (c.result < 0) {
      EXPECT_TRUE(dialog.isVisible()) << c.what;
      EXPECT_FALSE(dialog.NameBox()->isHidden()) << c.what;
    } else {
      EXPECT_FALSE(dialog.isVisible()) << c.what;
      EXPECT_EQ(dialog.result(), c.result) << c.what;
    }
    // The first case leaves slot 4 in the session and the next expects -1, so this also relies on
    // each new dialog clearing the slot.
    EXPECT_EQ(session_.SlotToLoad, c.loadSlot) << c.what;
    EXPECT_EQ(dialog.SaveSlot(), c.saveSlot) << c.what;
  }
  // Checked after the loop because the last case is the one that saves: 11 letters and 29 blanks
  // fill the field of slot 2.
  EXPECT_EQ(FileBytes().substr(2 * SlotStride, 40), "Beach Party" + std::string(29, ' '));
}

// ---------------------------------------------------------------- loading

TEST_F(LoadSaveDialogTest, OneClickInTheLoadDialogPicksTheSlotAndCloses) {
  OpenDialog open(games_, Names(), DialogMode::Load);
  LoadSaveDialog& dialog = open.dialog;
  dialog.show();
  QTest::mouseClick(dialog.SlotButton(7), Qt::LeftButton);
  EXPECT_EQ(session_.SlotToLoad, 7);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.NameBox()->isHidden());
  EXPECT_TRUE(dialog.NameLabel()->isHidden());
}

// ---------------------------------------------------------------- the commands

TEST_F(LoadSaveDialogTest, FirstLoadCreatesTheFileAndLoadsThePickedSlot) {
  std::array<QString, SlotCount> captions;
  const bool opened = RunCommand(0, [&](LoadSaveDialog& dialog) {
    // The captions are copied while the action runs, since the dialog is out of reach once the
    // command has returned.
    for (int i = 0; i < SlotCount; ++i) captions[static_cast<std::size_t>(i)] = dialog.SlotButton(i)->text();
    QTest::mouseClick(dialog.SlotButton(2), Qt::LeftButton);
  });
  ASSERT_TRUE(opened);
  // The file equals a new image after the load as well, so loading a slot writes nothing back.
  EXPECT_EQ(FileBytes(), SaveFileImage::New().Bytes());
  EXPECT_EQ(captions[0], "Game Slot #1");
  EXPECT_EQ(captions[9], "Game Slot #10");
  // The picked slot has never been saved to, so these are the values that a new file holds for it.
  EXPECT_EQ(session_.Credits, 50000);
  EXPECT_EQ(session_.Jackpot[0], 5000);
  ASSERT_EQ(menus_.calls.size(), 4u);
  EXPECT_EQ(menus_.calls[0].command, "SelectBetAmount");
  EXPECT_EQ(menus_.calls[0].index, 1);
}

TEST_F(LoadSaveDialogTest, CancelledLoadLoadsNothing) {
  const auto before = GameState(session_);
  ASSERT_TRUE(RunCommand(0, [](LoadSaveDialog& dialog) { dialog.reject(); }));
  EXPECT_EQ(GameState(session_), before);
  EXPECT_TRUE(menus_.calls.empty());
}

TEST_F(LoadSaveDialogTest, SavedNameShowsOnItsButtonNextTime) {
  ASSERT_TRUE(RunCommand(1, [](LoadSaveDialog& dialog) {
    dialog.PickSlot(6);
    dialog.NameBox()->setText(QString::fromUtf8("  Zo\xC3\xAB \xE6\x97\xA5 and a name that goes on for far too long  "));
    dialog.ConfirmName();
  }));
  // The button shows the start of so long a name; picking the slot to save
  // over it shows the whole name.
  QString shown;
  ASSERT_TRUE(RunCommand(1, [&](LoadSaveDialog& dialog) {
    // This name was read back from the file by the second command, so it already shows what was
    // lost in saving.
    EXPECT_TRUE(dialog.SlotButton(6)->text().startsWith(QString::fromUtf8("Zo\xC3\xAB ? and a name")));
    dialog.PickSlot(6);
    shown = dialog.NameBox()->text();
    dialog.reject();
  }));
  // What the file can hold: Windows-1252, 40 characters.
  EXPECT_EQ(shown, QString::fromUtf8("Zo\xC3\xAB ? and a name that goes on for far to"));
  // The outer blanks go before the cut, so they use up none of the 40 places. The accented letter
  // is the single byte EB here instead of two, the character that Windows-1252 lacks has become a
  // question mark, and "too" is cut to "to".
  EXPECT_EQ(FileBytes().substr(6 * SlotStride, 40), "Zo\xEB ? and a name that goes on for far to");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LoadSaveDialogTest, ShortFileStillOpensButItsMissingSlotDoesNotLoad) {
  // The file holds slots 0 to 3 only, so slot 8 lies wholly beyond its end.
  const std::string shortFile = SaveFileImage::New().Bytes().substr(0, 4 * SlotStride);
  WriteFile(shortFile);
  const auto before = GameState(session_);
  QString caption;
  ASSERT_TRUE(RunCommand(0, [&](LoadSaveDialog& dialog) {
    caption = dialog.SlotButton(8)->text();
    dialog.PickSlot(8);
  }));
  // A slot that the file does not reach is still shown, under its numbered default name.
  EXPECT_EQ(caption, "Game Slot #9");
  EXPECT_EQ(session_.SlotToLoad, 8);
  auto expected = before;
  std::get<8>(expected) = 8;  // the picked slot, and nothing else
  EXPECT_EQ(GameState(session_), expected);
  EXPECT_TRUE(menus_.calls.empty());
  // The failed load neither extends nor repairs the file.
  EXPECT_EQ(FileBytes(), shortFile);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Load Failed");
}

TEST_F(LoadSaveDialogTest, NoDialogWhenTheSaveFileCannotBeCreated) {
  // A plain file takes the place of the folder, so creating anything beneath it fails even for a
  // user whom folder permissions would not stop.
  std::ofstream(dir_.path().toStdString() + "/FILE", std::ios::binary) << "not a folder";
  session_.AppDir = dir_.path().toStdString() + "/FILE";
  EXPECT_FALSE(RunCommand(1, [](LoadSaveDialog&) {}));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Cannot Create Save File");
}

}  // namespace
}  // namespace tikirama
