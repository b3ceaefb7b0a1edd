// The sound system as the main window wires it: the menu it fills, the music
// player it hands on, and the order of its shutdown.
#include <gtest/gtest.h>

#include <QApplication>

#include "SoundSystem.h"
#include "test_application.h"

namespace tikirama {
namespace {

class RecordingMusic : public MusicSwitch {
 public:
  explicit RecordingMusic(const SoundSystem*& system) : system_(system) {}
  void SwitchOn() override { calls.push_back("on"); }
  void SwitchOff() override { calls.push_back("off"); }
  void SoundOff() override { calls.push_back("sound off"); }
  void CloseMusic() override { calls.push_back("close"); }
  void Shutdown() override {
    // The music player shuts down while the output still runs.
    calls.push_back(system_->Output() == OutputKind::Closed ? "shutdown after the output" : "shutdown");
  }
  bool MidiOpen() const override { return false; }
  std::vector<std::string> calls;

 private:
  const SoundSystem*& system_;
};

class FixedRandom : public RandomSource {
 public:
  void Reseed() override {}
  double Uniform() override { return 0.5; }
};

TEST(SoundSystem, WiresTheMusicPlayerAndShutsItDownBeforeTheOutput) {
  testing::TestApp();
  GameSession session;
  FixedRandom random;
  SoundSystem sounds(session, random, [] { return false; }, OutputChoice::Silent);
  const SoundSystem* system = &sounds;
  RecordingMusic music(system);
  sounds.SetMusicSwitch(&music);
  QMenu menu;
  sounds.FillSoundMenu(menu);
  EXPECT_EQ(sounds.Output(), OutputKind::Silent);

  menu.findChild<QAction*>("mnuMusic")->trigger();
  sounds.Effects().CloseMusic();
  menu.findChild<QAction*>("mnuSound(1)")->trigger();
  music.SwitchedOff();
  EXPECT_FALSE(menu.findChild<QAction*>("mnuMusic")->isChecked());

  sounds.Shutdown();
  EXPECT_EQ(sounds.Output(), OutputKind::Closed);
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on", "close", "sound off", "shutdown"}));
  // Requests after the shutdown are harmless.
  session.SoundOn = 1;
  sounds.Effects().PlayCoinSound();
}

}  // namespace
}  // namespace tikirama
