// The Options > Sound submenu's model: its start-up check marks, the On/Off
// pair, the six toggles and the music item, chosen as the menu dispatcher
// chooses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundBoard.h"
#include "SoundMenu.h"
#include "fakes/LocalFileStore.h"
#include "sound_test_support.h"

namespace tikirama {
namespace {

// The index tells the two SoundSwitch items apart: 0 is On and 1 is Off. Index 2 is already
// outside the pair, and the last test has the menu refuse it.
constexpr MenuId On{MenuItem::SoundSwitch, 0};
constexpr MenuId Off{MenuItem::SoundSwitch, 1};
constexpr MenuId MusicItem{MenuItem::Music, 0};

using testing::RecordingMusic;

// Reports every request as played, whatever its name or flags, so the count shows only whether the
// board let a sound through.
class CountingPlayer : public SoundPlayer {
 public:
  bool Play(std::string_view, SoundFlags) override {
    ++requests;
    return true;
  }
  int requests = 0;
};

// The board's constructor wants a random source. A constant 0 makes any choice drawn from it the
// same in every run.
class NeverRandom : public RandomSource {
 public:
  void Reseed() override {}
  double Uniform() override { return 0; }
};

class SoundMenuTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so each test finds the start-up marks already
  // set.
  SoundMenuTest() { menu_.MarkStartUp(); }
  // Reads the marks from the store the menu writes to, not from the menu, so a test sees what
  // would be displayed. Element i belongs to SoundGroup item i.
  std::vector<bool> SixMarks() const {
    std::vector<bool> marks;
    for (int i = 0; i < SoundItemCount; ++i) marks.push_back(marks_.Checked({MenuItem::SoundGroup, i}));
    return marks;
  }

  // menu_ is initialised from the two members above it, and members are built in the order of
  // declaration, so it has to stay last.
  GameSession session_;
  testing::MemoryMarks marks_;
  SoundMenu menu_{session_, marks_};
};

TEST_F(SoundMenuTest, StartsWithOnAndTheSixSoundsCheckedAndTheMusicNot) {
  EXPECT_TRUE(marks_.Checked(On));
  EXPECT_FALSE(marks_.Checked(Off));
  EXPECT_EQ(SixMarks(), std::vector<bool>(SoundItemCount, true));
  EXPECT_FALSE(marks_.Checked(MusicItem));
  // The menu's own answer has to agree with the marks in the store.
  for (int i = 0; i < SoundItemCount; ++i) EXPECT_TRUE(menu_.IsChecked(static_cast<SoundItem>(i)));
}

TEST_F(SoundMenuTest, OnAndOffAreAPairWithExactlyOneChecked) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
  EXPECT_TRUE(menu_.Choose(Off));
  EXPECT_FALSE(marks_.Checked(On));
  EXPECT_TRUE(marks_.Checked(Off));
  EXPECT_FALSE(session_.SoundOn);
  menu_.Choose(Off);  // choosing the checked item keeps it checked
  EXPECT_TRUE(marks_.Checked(Off));
  menu_.Choose(On);
  EXPECT_TRUE(marks_.Checked(On));
  EXPECT_FALSE(marks_.Checked(Off));
  EXPECT_TRUE(session_.SoundOn);
  // "Off" closes the music; "On" does not start it again.
  EXPECT_EQ(music.calls, (std::vector<std::string>{"sound off", "sound off"}));
}

TEST_F(SoundMenuTest, EachSoundItemTogglesOnlyItsOwnMark) {
  for (int i = 0; i < SoundItemCount; ++i) {
    EXPECT_TRUE(menu_.Choose({MenuItem::SoundGroup, i}));
    // For item 2 the expected marks are true, true, false, true, true, true: only the chosen place
    // differs.
    std::vector<bool> expected(SoundItemCount, true);
    expected[static_cast<std::size_t>(i)] = false;
    EXPECT_EQ(SixMarks(), expected) << "item " << i;
    EXPECT_FALSE(menu_.IsChecked(static_cast<SoundItem>(i)));
    EXPECT_TRUE(session_.SoundOn);
    // A second choice checks the item again, so the next round starts from six checked marks.
    menu_.Choose({MenuItem::SoundGroup, i});
    EXPECT_TRUE(menu_.IsChecked(static_cast<SoundItem>(i)));
  }
}

TEST_F(SoundMenuTest, SoundOffKeepsTheSixMarksAndSilencesEverySound) {
  NeverRandom random;
  CountingPlayer player;
  const fakes::LocalFileStore files;
  SoundBoard board(session_, files, random, player, menu_, [] { return false; });
  // With one mark cleared the pattern is uneven, so an Off or On that set all the marks alike
  // would show up below.
  menu_.Choose({MenuItem::SoundGroup, 2});  // Win Sounds off before Sound Off
  const auto marks = SixMarks();
  menu_.Choose(Off);
  // Each pointer names a SoundEffects method but is called on the board, so the board's own
  // filtering is what gets tested.
  for (const auto play : {&SoundEffects::PlaySpinSound, &SoundEffects::PlayStopSound, &SoundEffects::PlayWinSound,
                          &SoundEffects::PlayLoseSound, &SoundEffects::PlayCoinSound, &SoundEffects::PlayCreditSound,
                          &SoundEffects::PlayJackpotSound, &SoundEffects::PlayBonusSound})
    (board.*play)();
  EXPECT_EQ(player.requests, 0);
  EXPECT_EQ(SixMarks(), marks);
  menu_.Choose(On);
  EXPECT_EQ(SixMarks(), marks);
  board.PlayWinSound();
  EXPECT_EQ(player.requests, 0) << "Win Sounds is still unchecked";
  // The count going from 0 to 1 proves that On lets sounds through again and that the silent win
  // sound was held back by its own mark.
  board.PlayLoseSound();
  EXPECT_EQ(player.requests, 1);
}

TEST_F(SoundMenuTest, MusicSwitchesTheMusicPlayerOnAndOff) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
  menu_.Choose(MusicItem);
  EXPECT_TRUE(marks_.Checked(MusicItem));
  menu_.Choose(MusicItem);
  EXPECT_FALSE(marks_.Checked(MusicItem));
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(SoundMenuTest, AMusicErrorTakesTheCheckMarkAway) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
  menu_.Choose(MusicItem);
  // Reports from the music's side that it has stopped. The menu must only clear the mark: "on"
  // stays the single recorded call, with no "off" sent back.
  music.SwitchedOff();
  EXPECT_FALSE(marks_.Checked(MusicItem));
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on"}));
}

TEST_F(SoundMenuTest, AfterAMusicErrorTheNextChoiceSwitchesTheMusicOnAgain) {
  RecordingMusic music;
  menu_.SetMusicSwitch(&music);
  menu_.Choose(MusicItem);
  music.SwitchedOff();
  // The error must also reset what the menu toggles from. If only the displayed mark were cleared,
  // this choice would send "off" instead of a second "on".
  menu_.Choose(MusicItem);
  EXPECT_TRUE(marks_.Checked(MusicItem));
  menu_.Choose(MusicItem);
  EXPECT_FALSE(marks_.Checked(MusicItem));
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on", "on", "off"}));
}

// SetMusicSwitch is not called here, so the menu has to toggle the mark without having a music
// player to tell.
TEST_F(SoundMenuTest, MusicWithoutAMusicPlayerJustToggles) {
  menu_.Choose(MusicItem);
  EXPECT_TRUE(marks_.Checked(MusicItem));
  menu_.Choose(MusicItem);
  EXPECT_FALSE(marks_.Checked(MusicItem));
}

// Two of these ids lie just past a valid range: SoundGroup ends at 5 and SoundSwitch at 1. Choose
// must return false for them and leave the marks as they were.
TEST_F(SoundMenuTest, ItemsOfOtherMenusAreNotItsBusiness) {
  for (const MenuId id : {MenuId{MenuItem::SpinSpeed, 0}, MenuId{MenuItem::SoundGroup, 6},
                          MenuId{MenuItem::SoundSwitch, 2}, MenuId{MenuItem::SoundMenu, 0}}) {
    EXPECT_FALSE(menu_.Choose(id)) << static_cast<int>(id.item) << "(" << id.index << ")";
  }
  EXPECT_TRUE(marks_.Checked(On));
  EXPECT_EQ(SixMarks(), std::vector<bool>(SoundItemCount, true));
}

}  // namespace
}  // namespace tikirama
