// Plays spins on the machine's Qt window with the real Qt clock and prints, for each
// spin speed, how late the reel frames reach the screen against their due
// time (median and 99th percentile) and the CPU time a spin costs; then the
// time of a full repaint of the machine.
//
// Usage: tikirama-window-bench [spins per speed, default 3]
// Targets: frames within 2 ms of due at the median and 5 ms at p99; at most
// 10 % of one core during a spin at "Fast"; a repaint under 2 ms.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>
#include <vector>

#include "BuiltInArt.h"
#include "DiskFileStore.h"
#include "Graphics.h"
#include "MainWindow.h"
#include "QtClock.h"
#include "QtMessageBoxes.h"
#include "QtTextRenderer.h"
#include "QtTimer.h"
#include "RandomSource.h"
#include "SoundSystem.h"
#include "StartUp.h"

namespace {

using namespace tikirama;
using Steady = std::chrono::steady_clock;

// The Qt clock, noting when each reel frame is finished: the animation lets
// events in right after a frame is on the screen, and the wait before it
// names the frame's due time.
class FrameTimingClock : public Clock {
 public:
  explicit FrameTimingClock(QtClock& clock) : clock_(clock) {}
  std::uint64_t NowMs() override { return clock_.NowMs(); }
  void WaitUntil(std::uint64_t ms) override {
    clock_.WaitUntil(ms);
    due_ = clock_.TimeOf(ms);
  }
  void LetEventsIn() override {
    if (due_) lateMs.push_back(std::chrono::duration<double, std::milli>(Steady::now() - *due_).count());
    due_.reset();
    clock_.LetEventsIn();
  }
  void LetEventsInUntil(std::uint64_t ms) override { clock_.LetEventsInUntil(ms); }

  std::vector<double> lateMs;

 private:
  QtClock& clock_;
  std::optional<Steady::time_point> due_;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto k = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(k, values.size() - 1)];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int spins = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  QtClock qtClock;
  FrameTimingClock clock(qtClock);
  QtMessageBoxes messages;
  Graphics graphics(art::BuiltInArt());
  const QtTextRenderer text;
  QtTimerFactory timers;
  DiskFileStore files;
  const auto random = MakeClockSeededRandom();
  // The real sounds into a silent output that takes the mix at the rate of a
  // device, so the spin's CPU time includes mixing its sounds.
  std::optional<SoundSystem> sound;
  const auto makeSounds = [&](GameSession& s, MenuMarks& marks) -> SoundEffects& {
    sound.emplace(s, *random, [] { return false; }, marks, nullptr);
    return sound->Effects();
  };
  MainWindow window(StartUpSession(ProgramFolder(QCoreApplication::applicationDirPath().toStdString())), graphics,
                    {makeSounds, clock, messages, *random, text, timers, files});
  Machine& machine = window.TheMachine();
  window.show();
  QCoreApplication::processEvents();

  const char* speeds[] = {"Very Fast", "Fast", "Medium", "Slow"};
  std::printf("%-10s %7s %9s %9s %12s %9s\n", "speed", "frames", "median", "p99", "CPU/spin", "CPU load");
  for (int speed = 0; speed < 4; ++speed) {
    machine.SelectSpinSpeed(speed);
    clock.lateMs.clear();
    double cpu = 0;
    double wall = 0;
    for (int k = 0; k < spins; ++k) {
      machine.Rules().ComputeSpin();
      const double cpu0 = CpuSeconds();
      const auto wall0 = Steady::now();
      machine.AnimateSpin();
      cpu += CpuSeconds() - cpu0;
      wall += std::chrono::duration<double>(Steady::now() - wall0).count();
    }
    std::printf("%-10s %7zu %7.3f ms %6.3f ms %9.2f ms %8.1f %%\n", speeds[speed], clock.lateMs.size(),
                Percentile(clock.lateMs, 0.5), Percentile(clock.lateMs, 0.99), 1000 * cpu / spins,
                100 * cpu / wall);
  }

  std::vector<double> repaintMs;
  for (int k = 0; k < 200; ++k) {
    const auto t0 = Steady::now();
    machine.RepaintMachine();
    repaintMs.push_back(std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
  }
  std::printf("RepaintMachine (drawn and on the screen): median %.3f ms, p99 %.3f ms\n", Percentile(repaintMs, 0.5),
              Percentile(repaintMs, 0.99));
  sound->Shutdown();
  return 0;
}
