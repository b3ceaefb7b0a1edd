// The sound system as the main window wires it: the output it opens, the
// Sound menu and the music player it hands on, and the order of its shutdown.
#include <gtest/gtest.h>

#include "SoundSystem.h"
#include "fakes/LocalFileStore.h"
#include "sound_test_support.h"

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
  // A reference to the test's own pointer variable, which therefore has to outlive this object.
  const SoundSystem*& system_;
};

// Gives the same middle value on each draw, so nothing in these tests depends on chance.
class FixedRandom : public RandomSource {
 public:
  void Reseed() override {}
  double Uniform() override { return 0.5; }
};

// A device output that only says what was asked of it.
class ScriptedOutput : public SoundOutput {
 public:
  ScriptedOutput(bool hasDevice, std::vector<std::string>& calls) : hasDevice_(hasDevice), calls_(calls) {}
  bool Open(SoundStream&) override {
    calls_.push_back("open");
    return hasDevice_;
  }
  void Resume() override { calls_.push_back("resume"); }
  void Close() override { calls_.push_back("close"); }

 private:
  bool hasDevice_;
  // The list belongs to the test, not to the output, so it can still be read once the system has
  // destroyed the output it owns.
  std::vector<std::string>& calls_;
};

TEST(SoundSystem, WiresTheMusicPlayerAndShutsItDownBeforeTheOutput) {
  GameSession session;
  FixedRandom random;
  const fakes::LocalFileStore files;
  testing::MemoryMarks marks;
  SoundSystem sounds(session, files, random, [] { return false; }, marks, nullptr);
  const SoundSystem* system = &sounds;
  RecordingMusic music(system);
  sounds.SetMusicSwitch(&music);
  // No device output was handed over (nullptr), so the system falls back to the silent one.
  EXPECT_EQ(sounds.Output(), OutputKind::Silent);
  EXPECT_TRUE(marks.Checked({MenuItem::SoundSwitch, 0})) << "the menu starts with its start-up marks";

  sounds.Menu().Choose({MenuItem::Music, 0});
  sounds.Effects().CloseMusic();
  // Index 1 is the Off item; the music player hears of it as "sound off", not as "off".
  sounds.Menu().Choose({MenuItem::SoundSwitch, 1});
  music.SwitchedOff();
  EXPECT_FALSE(marks.Checked({MenuItem::Music, 0}));

  sounds.Shutdown();
  EXPECT_EQ(sounds.Output(), OutputKind::Closed);
  EXPECT_EQ(music.calls, (std::vector<std::string>{"on", "close", "sound off", "shutdown"}));
  // Requests after the shutdown are harmless.
  session.SoundOn = true;
  sounds.Effects().PlayCoinSound();
}

TEST(SoundSystem, PlaysOnTheDeviceWhenItOpensAndInSilenceWhenItHasNone) {
  for (const bool hasDevice : {true, false}) {
    GameSession session;
    FixedRandom random;
    const fakes::LocalFileStore files;
    testing::MemoryMarks marks;
    std::vector<std::string> calls;
    {
      SoundSystem sounds(session, files, random, [] { return false; }, marks,
                         std::make_unique<ScriptedOutput>(hasDevice, calls));
      EXPECT_EQ(sounds.Output(), hasDevice ? OutputKind::Device : OutputKind::Silent);
      sounds.Shutdown();
    }
    // Compared after the inner block, so calls made while the system is destroyed count too: a
    // device that opened is closed exactly once, and one that refused to open is not closed at
    // all.
    EXPECT_EQ(calls, hasDevice ? (std::vector<std::string>{"open", "close"}) : (std::vector<std::string>{"open"}))
        << (hasDevice ? "with" : "without") << " a device";
  }
}

}  // namespace
}  // namespace tikirama
