// The Qt actions of the Options > Sound submenu: their order, captions and
// start-up marks, and their choices carried out by the Sound menu's model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "QtSoundMenu.h"
#include "SoundMenu.h"
#include "sound_test_support.h"
#include "test_application.h"

namespace tikirama {
namespace {

using testing::RecordingMusic;

// Drives the Sound submenu as a user would, by triggering Qt actions, and reads the outcome from
// the actions, the model and the session. The fixture has the model set its start-up marks and
// only then fills the QMenu, so its tests start from a filled menu with On and the six sound items
// checked and Music unchecked. A triggered action reaches the model, which changes the session or
// calls the music switch, and the new mark comes back through the QtSoundMenu object to the
// action. The last test leaves out the filling, to see what the model reads when no actions exist.
class QtSoundMenuTest : public ::testing::Test {
 protected:
  QtSoundMenuTest() {
    model_.MarkStartUp();
    items_.Fill(qmenu_, model_);
  }
  // Looks among the menu's children first and then among those of items_, so a test need not know
  // which of the two owns an action. A missing name is reported with EXPECT_NE, because the ASSERT
  // macros cannot be used in a function that returns a value.
  QAction* Item(const char* name) {
    auto* item = qmenu_.findChild<QAction*>(name);
    if (!item) item = items_.findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }

  // Members are initialised in the order they are declared, so this must stay above qmenu_: a
  // QMenu needs a QApplication to exist. The comma expression makes the call for its effect and
  // stores true.
  bool applicationReady_ = (testing::TestApp(), true);  // before any widget
  GameSession session_;
  QMenu qmenu_;
  QtSoundMenu items_;
  // Declared after session_ and items_ because it is built from both; being last, it is also
  // destroyed before them.
  SoundMenu model_{session_, items_};
};

TEST_F(QtSoundMenuTest, HoldsItsItemsInOrderWithTheirStartUpMarks) {
  struct Expected {
    QString name, caption;
    bool checked;
  };
  const std::vector<Expected> expected{
      {"mnuSound(0)", "On", true},          {"mnuSound(1)", "Off", false},         {"", "", false},
      {"mnuSounds(0)", "Spin Sound", true}, {"mnuSounds(1)", "Stop Sound", true},  {"mnuSounds(2)", "Win Sounds", true},
      {"mnuSounds(3)", "Lose Sounds", true}, {"mnuSounds(4)", "Coin Sound", true}, {"mnuSounds(5)", "Credit Sound", true},
      {"", "", false},                       {"mnuMusic", "Music", false}};
  const auto actions = qmenu_.actions();
  // An ASSERT, since the loop below indexes actions by the length of expected, eleven entries with
  // the separators.
  ASSERT_EQ(static_cast<std::size_t>(actions.size()), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QAction* a = actions[static_cast<qsizetype>(i)];
    const auto& e = expected[i];
    // An empty name stands for a separator, which has no caption or mark to compare.
    if (e.name.isEmpty()) {
      EXPECT_TRUE(a->isSeparator()) << "item " << i;
      continue;
    }
    EXPECT_EQ(a->objectName(), e.name);
    EXPECT_EQ(a->text(), e.caption);
    EXPECT_TRUE(a->isCheckable()) << e.name.toStdString();
    EXPECT_EQ(a->isChecked(), e.checked) << e.name.toStdString();
  }
}

TEST_F(QtSoundMenuTest, OnAndOffAreAPairWithExactlyOneChecked) {
  Item("mnuSound(1)")->trigger();
  EXPECT_FALSE(Item("mnuSound(0)")->isChecked());
  EXPECT_TRUE(Item("mnuSound(1)")->isChecked());
  EXPECT_EQ(session_.SoundOn, 0);
  Item("mnuSound(1)")->trigger();  // choosing the checked item keeps it checked
  EXPECT_TRUE(Item("mnuSound(1)")->isChecked());
  Item("mnuSound(0)")->trigger();
  EXPECT_TRUE(Item("mnuSound(0)")->isChecked());
  EXPECT_FALSE(Item("mnuSound(1)")->isChecked());
  EXPECT_EQ(session_.SoundOn, 1);
}

TEST_F(QtSoundMenuTest, EachSoundItemTogglesOnlyItsOwnMark) {
  for (int i = 0; i < SoundItemCount; ++i) {
    const auto name = QString("mnuSounds(%1)").arg(i).toUtf8();
    Item(name.constData())->trigger();
    EXPECT_FALSE(Item(name.constData())->isChecked()) << name.constData();
    EXPECT_FALSE(model_.IsChecked(static_cast<SoundItem>(i)));
    for (int j = 0; j < SoundItemCount; ++j) {
      if (j == i) continue;
      EXPECT_TRUE(model_.IsChecked(static_cast<SoundItem>(j))) << "item " << j;
    }
    // The second trigger puts the mark back, so the next round again starts with every item
    // checked.
    Item(name.constData())->trigger();
    EXPECT_TRUE(model_.IsChecked(static_cast<SoundItem>(i)));
  }
}

TEST_F(QtSoundMenuTest, MusicSwitchesTheMusicPlayerAndAnErrorTakesTheMarkAway) {
  RecordingMusic music;
  model_.SetMusicSwitch(&music);
  Item("mnuMusic")->trigger();
  EXPECT_TRUE(Item("mnuMusic")->isChecked());
  music.SwitchedOff();
  EXPECT_FALSE(Item("mnuMusic")->isChecked());
  // The mark went away with SwitchedOff, so this choice asks for the music again and the one after
  // it switches it off: "on", "on", "off". Had the mark stayed, the second call would have been
  // "off".
  Item("mnuMusic")->trigger();
  Item("mnuMusic")->trigger();
  EXPECT_FALSE(Item("mnuMusic")->isChecked());
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on", "on", "off"}));
}

TEST(QtSoundMenuBeforeFill, CountsEverySoundItemAsChecked) {
  testing::TestApp();
  GameSession session;
  QtSoundMenu items;
  SoundMenu menu(session, items);
  for (int i = 0; i < SoundItemCount; ++i) EXPECT_TRUE(menu.IsChecked(static_cast<SoundItem>(i)));
}

}  // namespace
}  // namespace tikirama
