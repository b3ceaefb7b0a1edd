#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics.h"
#include "fakes/LocalFileStore.h"
#include "RandomSource.h"
#include "Slots.h"
#include "test_application.h"

namespace tikirama::windowtest {

// The one QApplication of a test program, without a display.
inline QApplication& App() {
  testing::TestApp();
  return *qApp;
}

// A virtual tick counter: waits return at once with the time moved on.
// `onEvents` runs at every point where the window would let events in.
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

// A loaded main window over fakes, as the start-up leaves it (not shown).
struct WindowRig {
  WindowRig() {
    App();
    GameSession session;
    // The program's folder of the build, where the theme bitmaps are drawn.
    session.AppDir = TIKIRAMA_TEST_APP_DIR;
    window = std::make_unique<Slots>(
        std::move(session), graphics,
        SlotsServices{[this](GameSession&) -> SoundEffects& { return sounds; }, clock, messages, *random, files});
    messages.titles.clear();
    sounds.log.clear();
  }

  VirtualClock clock;
  LoggedSounds sounds{clock};
  RecordedMessages messages;
  std::unique_ptr<RandomSource> random = MakeSeededRandom(7);
  fakes::LocalFileStore files;
  Graphics graphics;
  std::unique_ptr<Slots> window;
};

}  // namespace tikirama::windowtest
