#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInArt.h"
#include "Graphics.h"
#include "Machine.h"
#include "MachineHost.h"
#include "RandomSource.h"
#include "StartUp.h"
#include "fakes/LocalFileStore.h"
#include "fakes/VirtualClock.h"
#include "fakes/VirtualTimers.h"
#include "text_for_tests.h"

namespace tikirama::windowtest {

// A virtual tick counter that notes the time of every event point: waits
// return at once with the time moved on. `onEvents` runs at every point
// where the machine would let events in.
class VirtualClock : public Clock {
 public:
  std::uint64_t NowMs() override { return now; }
  void WaitUntil(std::uint64_t ms) override { now = std::max(now, ms); }
  void LetEventsIn() override {
    eventTimes.push_back(now);
    if (onEvents) onEvents();
  }
  void LetEventsInUntil(std::uint64_t ms) override {
    LetEventsIn();
    now = std::max(now, ms);
  }

  std::uint64_t now = 1000;
  std::vector<std::uint64_t> eventTimes;
  std::function<void()> onEvents;
};

// Sounds that write what was asked for, and when, into a shared log.
class LoggedSounds : public SoundEffects {
 public:
  explicit LoggedSounds(Clock& clock) : clock_(clock) {}
  void PlaySpinSound() override { Log("spin"); }
  void PlayStopSound() override { Log("stop"); }
  void PlayWinSound() override { Log("win"); }
  void PlayLoseSound() override { Log("lose"); }
  void PlayCoinSound() override { Log("coin"); }
  void PlayCreditSound() override { Log("credit"); }
  void PlayJackpotSound() override { Log("jackpot"); }
  void PlayBonusSound() override { Log("bonus"); }
  void CloseMusic() override {}

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& entry : log) n += entry.name == name;
    return n;
  }

  struct Entry {
    std::string name;
    std::uint64_t time;
  };
  std::vector<Entry> log;

 private:
  void Log(const char* name) { log.push_back({name, clock_.NowMs()}); }
  Clock& clock_;
};

class RecordedMessages : public MessageBoxes {
 public:
  void Warn(const std::string& title, const std::string&) override { titles.push_back(title); }
  std::vector<std::string> titles;
};

// A front end that shows nothing and remembers what it was asked.
class FakeHost : public MachineHost {
 public:
  void Present(Rect area) override {
    presented.push_back(area);
    if (onPresent) onPresent();
  }
  void SetCaption(const std::string& text) override { caption = text; }
  void ShowBonusCaption(const std::string& text) override {
    bonusCaption = text;
    bonusCaptionShown = true;
  }
  void HideBonusCaption() override { bonusCaptionShown = false; }
  bool Minimized() const override { return minimized; }
  void StopWaiting() override { ++waitsStopped; }
  void EndProgram() override {
    ++programEnds;
    if (onEndProgram) onEndProgram();
  }
  void CheckChanged(MenuId id, bool checked) override { checkChanges.push_back({id, checked}); }
  void EnabledChanged(MenuId id, bool enabled) override { enabledChanges.push_back({id, enabled}); }

  struct Change {
    MenuId id;
    bool on;
  };
  std::vector<Rect> presented;
  std::vector<Change> checkChanges;
  std::vector<Change> enabledChanges;
  std::string caption;
  std::string bonusCaption;
  bool bonusCaptionShown = false;
  bool minimized = false;
  int waitsStopped = 0;
  int programEnds = 0;
  std::function<void()> onPresent;
  std::function<void()> onEndProgram;
};

// The program's folder of the build, where the theme bitmaps are drawn.
inline GameSession TestSession() { return StartUpSession(TIKIRAMA_TEST_APP_DIR); }

// The fakes a machine plays with, the built-in pictures and the front end's
// text renderer.
struct Fakes {
  fakes::VirtualClock clock;
  LoggedSounds sounds{clock};
  RecordedMessages messages;
  std::unique_ptr<RandomSource> random = MakeSeededRandom(7);
  fakes::VirtualTimers timers;
  fakes::LocalFileStore files;
  Graphics graphics{art::BuiltInArt()};

  MachineServices Services() {
    return {[this](GameSession&, MenuMarks&) -> SoundEffects& { return sounds; },
            clock,
            messages,
            *random,
            testing::FrontEndText(),
            timers,
            files};
  }
  // What the load left behind is not part of a test.
  void Forget() {
    messages.titles.clear();
    sounds.log.clear();
  }
};

// A loaded machine over a fake front end, as the start-up leaves it.
struct MachineRig : Fakes {
  explicit MachineRig(GameSession session = TestSession()) : machine(std::move(session), graphics, Services()) {
    machine.Load(host);
    Forget();
    host.presented.clear();
    host.checkChanges.clear();
    host.enabledChanges.clear();
  }
  FakeHost host;
  Machine machine;
};

}  // namespace tikirama::windowtest
