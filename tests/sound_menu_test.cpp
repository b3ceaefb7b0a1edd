// The Options > Sound submenu: its items, their start-up check marks, the
// On/Off pair, the six toggles and the music item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "SoundBoard.h"
#include "SoundMenu.h"
#include "test_application.h"

namespace tikirama {
namespace {

class RecordingMusic : public MusicSwitch {
 public:
  void SwitchOn() override { calls.push_back("on"); }
  void SwitchOff() override { calls.push_back("off"); }
  void SoundOff() override { calls.push_back("sound off"); }
  void CloseMusic() override { calls.push_back("close"); }
  void Shutdown() override { calls.push_back("shutdown"); }
  bool MidiOpen() const override { return false; }
  std::vector<std::string> calls;
};

class CountingPlayer : public SoundPlayer {
 public:
  bool PlaySound(std::string_view, SoundFlags) override {
    ++requests;
    return true;
  }
  int requests = 0;
};

class NeverRandom : public RandomSource {
 public:
  void Reseed() override {}
  double Uniform() override { return 0; }
};

class SoundMenuTest : public ::testing::Test {
 protected:
  SoundMenuTest() { menu_.Fill(qmenu_); }
  QAction* Item(const char* name) {
    auto* item = qmenu_.findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  std::vector<bool> SixMarks() {
    std::vector<bool> marks;
    for (int i = 0; i < SoundItemCount; ++i)
      marks.push_back(Item(QString("mnuSounds(%1)").arg(i).toUtf8().constData())->isChecked());
    return marks;
  }

  bool applicationReady_ = (testing::TestApp(), true);  // before any widget
  GameSession session_;
  QMenu qmenu_;
  SoundMenu menu_{session_};
};

TEST_F(SoundMenuTest, HoldsItsItemsInOrderWithTheirStartUpMarks) {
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
  ASSERT_EQ(static_cast<std::size_t>(actions.size()), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QAction* a = actions[static_cast<qsizetype>(i)];
    const auto& e = expected[i];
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

TEST_F(SoundMenuTest, OnAndOffAreAPairWithExactlyOneChecked) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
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
  // "Off" closes the music; "On" does not start it again.
  EXPECT_EQ(music.calls, (std::vector<std::string>{"sound off", "sound off"}));
}

TEST_F(SoundMenuTest, EachSoundItemTogglesOnlyItsOwnMark) {
  for (int i = 0; i < SoundItemCount; ++i) {
    const auto name = QString("mnuSounds(%1)").arg(i).toUtf8();
    Item(name.constData())->trigger();
    std::vector<bool> expected(SoundItemCount, true);
    expected[static_cast<std::size_t>(i)] = false;
    EXPECT_EQ(SixMarks(), expected) << name.constData();
    EXPECT_FALSE(menu_.IsChecked(static_cast<SoundItem>(i)));
    EXPECT_EQ(session_.SoundOn, 1);
    Item(name.constData())->trigger();
    EXPECT_TRUE(menu_.IsChecked(static_cast<SoundItem>(i)));
  }
}

TEST_F(SoundMenuTest, SoundOffKeepsTheSixMarksAndSilencesEverySound) {
  NeverRandom random;
  CountingPlayer player;
  SoundBoard board(session_, random, player, menu_, [] { return false; });
  Item("mnuSounds(2)")->trigger();  // Win Sounds off before Sound Off
  const auto marks = SixMarks();
  Item("mnuSound(1)")->trigger();
  for (const auto play : {&SoundEffects::PlaySpinSound, &SoundEffects::PlayStopSound, &SoundEffects::PlayWinSound,
                          &SoundEffects::PlayLoseSound, &SoundEffects::PlayCoinSound, &SoundEffects::PlayCreditSound,
                          &SoundEffects::PlayJackpotSound, &SoundEffects::PlayBonusSound})
    (board.*play)();
  EXPECT_EQ(player.requests, 0);
  EXPECT_EQ(SixMarks(), marks);
  Item("mnuSound(0)")->trigger();
  EXPECT_EQ(SixMarks(), marks);
  board.PlayWinSound();
  EXPECT_EQ(player.requests, 0) << "Win Sounds is still unchecked";
  board.PlayLoseSound();
  EXPECT_EQ(player.requests, 1);
}

TEST_F(SoundMenuTest, MusicSwitchesTheMusicPlayerOnAndOff) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
  Item("mnuMusic")->trigger();
  EXPECT_TRUE(Item("mnuMusic")->isChecked());
  Item("mnuMusic")->trigger();
  EXPECT_FALSE(Item("mnuMusic")->isChecked());
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(SoundMenuTest, AMusicErrorTakesTheCheckMarkAway) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
  Item("mnuMusic")->trigger();
  music.SwitchedOff();
  EXPECT_FALSE(Item("mnuMusic")->isChecked());
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on"}));
}

TEST_F(SoundMenuTest, MusicWithoutAMusicPlayerJustToggles) {
  Item("mnuMusic")->trigger();
  EXPECT_TRUE(Item("mnuMusic")->isChecked());
  Item("mnuMusic")->trigger();
  EXPECT_FALSE(Item("mnuMusic")->isChecked());
}

TEST(SoundMenuBeforeFill, CountsEverySoundItemAsChecked) {
  GameSession session;
  SoundMenu menu(session);
  for (int i = 0; i < SoundItemCount; ++i) EXPECT_TRUE(menu.IsChecked(static_cast<SoundItem>(i)));
}

}  // namespace
}  // namespace tikirama
