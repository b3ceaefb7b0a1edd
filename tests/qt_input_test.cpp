// The Qt window's side of the player's input: mouse clicks map to the
// machine's pixels, Qt's keys to the machine's key presses, an Enter the
// machine used is consumed, and F1 reaches the machine's rule in the
// machine's window and in every other one.
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <QDialog>

#include "KeyCodes.h"
#include "OtherWindowKeys.h"
#include "QtKeys.h"
#include "qt_window_rig.h"
#include "test_application.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

enum class Outcome { Nothing, Coin, Spin };

Outcome OutcomeOf(const WindowRig& rig) {
  if (rig.fakes.sounds.Count("coin") > 0) return Outcome::Coin;
  const auto& titles = rig.fakes.messages.titles;
  if (!titles.empty() && titles.back() == "No Wager Placed") return Outcome::Spin;
  return Outcome::Nothing;
}

TEST(QtInput, LeftClicksReachTheMachineAtTheirPixel) {
  struct Case {
    QPoint at;
    Outcome outcome;
  };
  for (const Case& c : {Case{{300, 160}, Outcome::Spin}, Case{{200, 20}, Outcome::Coin},
                        Case{{100, 300}, Outcome::Nothing}, Case{{63, 20}, Outcome::Nothing}}) {
    WindowRig rig;
    QTest::mouseClick(&rig.window->Screen(), Qt::LeftButton, {}, c.at);
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.at.x() << "," << c.at.y();
  }
}

TEST(QtInput, OnlyTheLeftButtonClicks) {
  WindowRig rig;
  QTest::mouseClick(&rig.window->Screen(), Qt::RightButton, {}, QPoint(200, 20));
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
}

// A press in one area and a release in the other is no click.
TEST(QtInput, APressAndReleaseInDifferentAreasDoNothing) {
  WindowRig rig;
  QTest::mousePress(&rig.window->Screen(), Qt::LeftButton, {}, QPoint(200, 20));
  QTest::mouseRelease(&rig.window->Screen(), Qt::LeftButton, {}, QPoint(300, 160));
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
}

// Qt on X11 reports both logo keys as Key_Meta; only the native key symbol
// Super_R (0xffec) makes it the right one. A key event names the primary
// keyboard, which Qt makes on first use and only the application ends.
TEST(QtKeys, MapQtKeysToTheMachinesCodes) {
  testing::TestApp();
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint32 nativeKey;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 0xff0d, KeyEnter},  {Qt::Key_Enter, Qt::KeypadModifier, 0xff8d, KeyEnter},
      {Qt::Key_B, Qt::NoModifier, 0x62, KeyB},             {Qt::Key_B, Qt::ShiftModifier, 0x42, KeyB},
      {Qt::Key_Meta, Qt::MetaModifier, 0xffec, KeyRightWindows},
      {Qt::Key_Meta, Qt::MetaModifier, 0xffeb, KeyNone},   {Qt::Key_Meta, Qt::NoModifier, 0, KeyNone},
      {Qt::Key_Super_R, Qt::NoModifier, 0xffec, KeyRightWindows},
      {Qt::Key_Super_L, Qt::NoModifier, 0xffeb, KeyNone},  {Qt::Key_Space, Qt::NoModifier, 0x20, KeyNone},
      {Qt::Key_C, Qt::NoModifier, 0x63, KeyNone},          {Qt::Key_Escape, Qt::NoModifier, 0xff1b, KeyNone},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, 0, c.nativeKey, 0);
    EXPECT_EQ(MachineKeyCode(event), c.code) << c.key << " " << c.nativeKey;
  }
}

TEST(QtKeys, APressCarriesItsRepeatAndItsModifiersButNotTheKeypad) {
  testing::TestApp();  // as above, a key event names the primary keyboard
  struct Case {
    Qt::KeyboardModifiers modifiers;
    bool repeat;
    KeyModifiers expected;
  };
  const Case cases[] = {
      {Qt::NoModifier, false, KeyModifiers::None},
      {Qt::NoModifier, true, KeyModifiers::None},
      {Qt::KeypadModifier, false, KeyModifiers::None},
      {Qt::ShiftModifier, false, KeyModifiers::Shift},
      {Qt::ControlModifier | Qt::AltModifier, true, KeyModifiers::Control | KeyModifiers::Alt},
      {Qt::MetaModifier, false, KeyModifiers::Logo},
  };
  for (const Case& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_F1, c.modifiers, QString(), c.repeat);
    const KeyPress press = MachineKeyPress(event);
    EXPECT_EQ(press.code, KeyF1);
    EXPECT_EQ(press.repeat, c.repeat);
    EXPECT_EQ(press.modifiers, c.expected) << static_cast<unsigned>(c.expected);
  }
}

// F1 in the machine's window and in a dialog opens the manual for its first
// press only; the filter for the other windows leaves the machine's window
// to the machine.
TEST(QtInput, F1OpensTheManualOncePerPressInEveryWindow) {
  WindowRig rig;
  int opened = 0;
  rig.machine().Commands().manual = [&opened] { ++opened; };
  int otherWindowKeys = 0;
  OtherWindowKeys keys(rig.window.get(), [&](KeyPress key) {
    ++otherWindowKeys;
    return rig.machine().KeyDownInOtherWindow(key);
  });
  QApplication::instance()->installEventFilter(&keys);
  QDialog dialog;
  for (QWidget* target : {static_cast<QWidget*>(&rig.window->Screen()), static_cast<QWidget*>(&dialog)}) {
    opened = 0;
    otherWindowKeys = 0;
    for (const bool repeat : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), repeat);
      QCoreApplication::sendEvent(target, &press);
      EXPECT_TRUE(press.isAccepted());
    }
    EXPECT_EQ(opened, 1) << target->metaObject()->className();
    EXPECT_EQ(otherWindowKeys, target == &dialog ? 3 : 0) << target->metaObject()->className();
  }
  QApplication::instance()->removeEventFilter(&keys);
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
}

// Enter in a dialog is the dialog's: it never reaches the machine's spin.
TEST(QtInput, TheMachinesKeysInADialogStayThere) {
  WindowRig rig;
  OtherWindowKeys keys(rig.window.get(), [&](KeyPress key) { return rig.machine().KeyDownInOtherWindow(key); });
  QApplication::instance()->installEventFilter(&keys);
  QDialog dialog;
  QTest::keyClick(&dialog, Qt::Key_B);
  QTest::keyClick(&dialog, Qt::Key_Return);
  QApplication::instance()->removeEventFilter(&keys);
  EXPECT_EQ(OutcomeOf(rig), Outcome::Nothing);
}

TEST(QtInput, TheRightLogoKeyInsertsACoinAndTheLeftOneDoesNot) {
  struct Case {
    quint32 nativeKey;
    Outcome outcome;
  };
  for (const Case c : {Case{0xffec, Outcome::Coin}, Case{0xffeb, Outcome::Nothing}}) {
    WindowRig rig;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Meta, Qt::MetaModifier, 0, c.nativeKey, 0);
    QCoreApplication::sendEvent(&rig.window->Screen(), &press);
    EXPECT_EQ(OutcomeOf(rig), c.outcome) << c.nativeKey;
  }
}

TEST(QtInput, KeysOnTheMachineSpinOrInsertACoin) {
  for (const auto& [key, outcome] : {std::pair{Qt::Key_Return, Outcome::Spin}, std::pair{Qt::Key_B, Outcome::Coin},
                                     std::pair{Qt::Key_X, Outcome::Nothing}}) {
    WindowRig rig;
    QTest::keyClick(&rig.window->Screen(), key);
    EXPECT_EQ(OutcomeOf(rig), outcome) << key;
  }
}

TEST(QtInput, EnterIsConsumedAndOtherKeysAreNot) {
  WindowRig rig;
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(&rig.window->Screen(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QKeyEvent other(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier);
  QCoreApplication::sendEvent(&rig.window->Screen(), &other);
  EXPECT_FALSE(other.isAccepted());
}

// Ctrl+Q is File > Quit's key: it ends the machine like the item, and does
// nothing while a play has locked the File menu.
TEST(QtInput, CtrlQQuitsAsFileQuitDoes) {
  for (const MenuState fileMenu : {MenuState::Enabled, MenuState::Disabled}) {
    WindowRig rig;
    rig.window->show();
    rig.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.window.get()));
    rig.machine().SetTopMenus(fileMenu);
    QTest::keyClick(&rig.window->Screen(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(rig.machine().Closed(), fileMenu == MenuState::Enabled);
  }
}

}  // namespace
}  // namespace tikirama
