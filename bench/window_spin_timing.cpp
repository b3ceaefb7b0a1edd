// Plays whole plays (spin and count-up) on the machine's Qt window with the
// real Qt clock, as a player pressing Enter does, and measures what the
// player gets: how late each step of the spin (the handle pull and the 94
// reel frames) and of the count-up is on the screen against the moment it is
// due counted from the start of the spin or the count-up, the CPU the whole
// play costs at each speed, and the time of a full repaint of the machine.
//
// On an X server (DISPLAY set) it uses Qt's xcb platform, and a step counts
// as shown once the X server has taken its pixels: the widget's repaint has
// returned and a round trip to the server has come back. Without a display
// it falls back to the offscreen platform and says so. See
// tikirama-run-window-bench for a run on a private Xvfb.
//
// The steps are judged against a floor measured in the same run: a plain
// widget of the machine's size repainted by a precise timer at the step's
// pace (see window_floor.h). A step fails only when a player would see it:
// when it is later than the floor's 99th percentile by a whole step.
//
// Usage: tikirama-window-bench [plays per speed, default 3]
// Exits with 1, naming each target missed: no step a whole step late beyond
// the floor at any speed, a repaint within 2 ms at the median, and at most
// 10 % of one core over a play at "Fast".
#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

#ifdef TIKIRAMA_BENCH_XCB
#include <xcb/xcb.h>
#endif

#include "BuiltInArt.h"
#include "DiskFileStore.h"
#include "GameRules.h"
#include "Graphics.h"
#include "KeyCodes.h"
#include "MainWindow.h"
#include "QtClock.h"
#include "QtMessageBoxes.h"
#include "QtTextRenderer.h"
#include "QtTimer.h"
#include "RandomSource.h"
#include "SoundSystem.h"
#include "StartUp.h"
#include "window_play_schedule.h"
#include "window_floor.h"
#include "window_play_steps.h"

namespace {

using namespace tikirama;
using namespace tikirama::bench;

constexpr double RepaintTargetMs = 2;
// The shortest wait between two passes of a count-up.
constexpr int CountUpStepMs = 25;
constexpr double FastLoadTarget = 0.10;

struct Speed {
  const char* name;
  int menuIndex;
  int frameDelay;
};
constexpr std::array<Speed, 4> Speeds = {{{"Very Fast", 0, 10}, {"Fast", 1, 25}, {"Medium", 2, 40}, {"Slow", 3, 60}}};

// Every draw the same number, so every spin stops on the same pay line; the
// bench picks one that wins a little, so every play has a count-up.
class FixedRandom : public RandomSource {
 public:
  void Reseed() override {}
  double Uniform() override { return u; }
  double u = 0.5;
};

// Makes sure the X server has carried out everything sent so far.
class XServer {
 public:
  XServer() {
#ifdef TIKIRAMA_BENCH_XCB
    if (const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) connection_ = x11->connection();
#endif
  }
  bool Present() const { return connection_ != nullptr; }
  void Sync() const {
#ifdef TIKIRAMA_BENCH_XCB
    if (connection_) std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
#endif
  }

 private:
#ifdef TIKIRAMA_BENCH_XCB
  xcb_connection_t* connection_ = nullptr;
#else
  void* connection_ = nullptr;
#endif
};

// The machine's window, telling the step clock whenever a part of the
// machine is on the screen.
class TimedWindow : public MainWindow {
 public:
  TimedWindow(Machine& machine, PlayStepClock& steps, const XServer& server)
      : MainWindow(machine), steps_(steps), server_(server) {}

  void Present(Rect area) override {
    MainWindow::Present(area);
    server_.Sync();
    steps_.Shown();
  }

 private:
  PlayStepClock& steps_;
  const XServer& server_;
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

double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The lateness of steps, and its three parts: how far the tick a step waited
// for had already slipped behind its due tick, how late the wait returned,
// and how long drawing the step and showing it took.
struct Figures {
  std::vector<double> lateMs;
  std::vector<double> slipMs;
  std::vector<double> wakeMs;
  std::vector<double> drawMs;
  std::vector<double> lastStepLateMs;  // how far behind a spin's last frame is
  double cpuSeconds = 0;
  double wallSeconds = 0;
  int plays = 0;
};

// Adds the lateness of `steps` against the ticks they were due at; false if
// a step never reached the screen.
bool AddLateness(const PlayStepClock& clock, const std::vector<PlayStep>& steps,
                 const std::vector<std::uint64_t>& due, Figures& figures) {
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const PlayStep& step = steps[n];
    if (!step.shown) return false;
    const auto waitedFor = clock.TimeOf(step.waitedForMs);
    figures.lateMs.push_back(Ms(*step.shown - clock.TimeOf(due[n])));
    figures.slipMs.push_back(Ms(waitedFor - clock.TimeOf(due[n])));
    figures.wakeMs.push_back(Ms(step.woke - waitedFor));
    figures.drawMs.push_back(Ms(*step.shown - step.woke));
  }
  return true;
}

// The fixed draw whose spin wins the least: the smallest paying multiplier,
// neither the jackpot nor a bonus row. Spinning to find it only changes the
// stops and the spin counter.
std::optional<int> ChooseWinningDraw(Machine& machine, FixedRandom& random) {
  std::optional<int> best;
  int bestMultiplier = 0;
  const int theme = machine.Session().CurrentTheme;
  for (int stop = 0; stop < StopsPerReel; ++stop) {
    random.u = (stop + 0.5) / StopsPerReel;
    machine.Rules().ComputeSpin();
    const auto [a, b, c] = machine.Rules().PayLine();
    const int row = PayingRow(theme, a, b, c);
    if (row <= 0 || row == PayRowCount - 1) continue;  // the jackpot row or the bonus row
    const int multiplier = machine.Session().PayMultiplier[static_cast<std::size_t>(row)];
    if (multiplier > 0 && (!best || multiplier < bestMultiplier)) {
      best = stop;
      bestMultiplier = multiplier;
    }
  }
  if (best) random.u = (*best + 0.5) / StopsPerReel;
  return best;
}

// How many of `lateMs` are later than the floor's 99th percentile by a
// whole step of `stepMs`.
int WholeStepsLate(const std::vector<double>& lateMs, const std::vector<double>& floorMs, int stepMs) {
  const double floor = Percentile(floorMs, 0.99);
  return static_cast<int>(std::count_if(lateMs.begin(), lateMs.end(), [&](double ms) { return ms - floor >= stepMs; }));
}

void PrintFloor(const char* name, const std::vector<double>& f) {
  std::printf("%-10s %5s %6zu %7.3f %7.3f %7.3f %8.3f\n", name, "floor", f.size(), Percentile(f, 0.5), Percentile(f, 0.95),
              Percentile(f, 0.99), Percentile(f, 1.0));
}

void PrintRow(const char* name, const Figures& f) {
  std::printf("%-10s %5d %6zu %7.3f %7.3f %7.3f %8.3f %8.3f", name, f.plays, f.lateMs.size(), Percentile(f.lateMs, 0.5),
              Percentile(f.lateMs, 0.95), Percentile(f.lateMs, 0.99), Percentile(f.lateMs, 1.0),
              Percentile(f.lastStepLateMs, 0.5));
  if (f.wallSeconds > 0) {
    std::printf(" %9.1f %8.1f %%", 1000 * f.cpuSeconds / f.plays, 100 * f.cpuSeconds / f.wallSeconds);
  }
  std::printf("\n");
}

void PrintParts(const char* name, const Figures& f) {
  std::printf("%-10s %7.3f %7.3f %9.3f %7.3f %9.3f %7.3f\n", name, Percentile(f.slipMs, 0.5), Percentile(f.slipMs, 0.99),
              Percentile(f.wakeMs, 0.5), Percentile(f.wakeMs, 0.99), Percentile(f.drawMs, 0.5),
              Percentile(f.drawMs, 0.99));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
  }
  QApplication application(argc, argv);
  const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const XServer server;

  QtClock qtClock;
  PlayStepClock clock(qtClock);
  QtMessageBoxes messages;
  Graphics graphics(art::BuiltInArt());
  const QtTextRenderer text;
  QtTimerFactory timers;
  DiskFileStore files;
  FixedRandom random;
  // The real sounds into a silent output that takes the mix at the rate of a
  // device, so the play's CPU time includes mixing its sounds and the win
  // sound lasts as long as on a device.
  std::optional<SoundSystem> sound;
  const auto makeSounds = [&](GameSession& s, MenuMarks& marks) -> SoundEffects& {
    sound.emplace(s, files, random, [] { return false; }, marks, nullptr);
    return sound->Effects();
  };
  Machine machine(StartUpSession(ProgramFolder(QCoreApplication::applicationDirPath().toStdString())), graphics,
                  {makeSounds, clock, messages, random, text, timers, files});
  TimedWindow window(machine, clock, server);
  machine.Load(window);
  window.show();
  // Past the banner's opening jackpot show, as a player who waits for it.
  qtClock.LetEventsInUntil(qtClock.NowMs() + 4500);
  const bool exposed = window.windowHandle() && window.windowHandle()->isExposed();

  const auto winningDraw = ChooseWinningDraw(machine, random);
  if (!winningDraw) {
    std::fprintf(stderr, "No stop of the first theme wins a plain payoff on all three reels.\n");
    return 2;
  }
  machine.KeyDown(KeyB);  // the wager every play replays

  std::printf("Platform %s%s: a step is shown once %s.\n", qPrintable(QGuiApplication::platformName()),
              exposed ? "" : " (window not exposed)",
              server.Present() ? "its repaint has returned and the X server has answered a round trip"
                               : "its repaint into Qt's memory has returned (no screen)");
  std::printf("Lateness in ms against the due time counted from the start of the spin (or count-up);\n"
              "\"end\" is the median lateness of the last step; CPU over the whole play, count-up included;\n"
              "\"floor\" rows: a plain repaint of the machine's size by a timer at the same pace.\n");
  std::printf("%-10s %5s %6s %7s %7s %7s %8s %8s %9s %10s\n", "speed", "plays", "steps", "median", "p95", "p99", "max",
              "end", "CPU/play", "CPU load");

  std::vector<std::string> missed;
  const auto check = [&missed](const std::string& what, double value, double target, const char* unit) {
    if (value > target) {
      char line[160];
      std::snprintf(line, sizeof line, "%s %.3f %s > %.3g %s", what.c_str(), value, unit, target, unit);
      missed.emplace_back(line);
    }
  };
  std::array<Figures, Speeds.size()> spins;
  Figures countUp;
  for (std::size_t i = 0; i < Speeds.size(); ++i) {
    const Speed& speed = Speeds[i];
    Figures& spin = spins[i];
    machine.SelectSpinSpeed(speed.menuIndex);
    for (int k = 0; k < plays; ++k) {
      qtClock.LetEventsInUntil(qtClock.NowMs() + 200);
      clock.TakeSteps();
      const double cpu0 = CpuSeconds();
      const auto wall0 = Steady::now();
      machine.KeyDown(KeyEnter);
      spin.cpuSeconds += CpuSeconds() - cpu0;
      spin.wallSeconds += std::chrono::duration<double>(Steady::now() - wall0).count();
      ++spin.plays;
      ++countUp.plays;

      const std::vector<PlayStep> steps = clock.TakeSteps();
      const int amount = machine.Session().LastWager * machine.Session().LastMultiplier;
      if (steps.size() != static_cast<std::size_t>(SpinSteps + amount + 1)) {
        std::fprintf(stderr, "A play at %s took %zu timed steps instead of %d for the spin and %d for the count-up.\n",
                     speed.name, steps.size(), SpinSteps, amount + 1);
        return 2;
      }
      const std::vector<PlayStep> spinSteps(steps.begin(), steps.begin() + SpinSteps);
      const std::vector<PlayStep> countUpSteps(steps.begin() + SpinSteps, steps.end());
      const std::uint64_t spinStart = spinSteps.front().readBeforeMs;
      const std::size_t spinLate = spin.lateMs.size();
      if (!AddLateness(clock, spinSteps, SpinDueTicks(spinStart, speed.frameDelay), spin) ||
          !AddLateness(clock, countUpSteps, CountUpDueTicks(countUpSteps.front().readBeforeMs, amount), countUp)) {
        std::fprintf(stderr, "A step of a play at %s never reached the screen.\n", speed.name);
        return 2;
      }
      spin.lastStepLateMs.push_back(spin.lateMs[spinLate + SpinSteps - 1]);
    }
    PrintRow(speed.name, spin);
    const int stepMs = speed.frameDelay + 1;
    const auto floor = FloorLatenessMs(window.Screen().size(), stepMs, std::max(SpinSteps * plays, 200),
                                       [&server] { server.Sync(); });
    PrintFloor(speed.name, floor);
    const std::string at = std::string(" at \"") + speed.name + "\"";
    check("spin steps a whole step (" + std::to_string(stepMs) + " ms) later than the floor" + at,
          WholeStepsLate(spin.lateMs, floor, stepMs), 0, "steps");
    if (std::string(speed.name) == "Fast") check("CPU load" + at, spin.cpuSeconds / spin.wallSeconds * 100, FastLoadTarget * 100, "%");
  }
  PrintRow("count-up", countUp);
  const auto countUpFloor =
      FloorLatenessMs(window.Screen().size(), CountUpStepMs, std::max(static_cast<int>(countUp.lateMs.size()), 200),
                      [&server] { server.Sync(); });
  PrintFloor("count-up", countUpFloor);
  std::printf("Parts of the lateness in ms: the tick waited for behind its due tick (slip), the wait's\n"
              "return after that tick (wake-up), drawing and showing the step (draw).\n");
  std::printf("%-10s %7s %7s %9s %7s %9s %7s\n", "steps", "slip", "p99", "wake-up", "p99", "draw", "p99");
  for (std::size_t i = 0; i < Speeds.size(); ++i) PrintParts(Speeds[i].name, spins[i]);
  PrintParts("count-up", countUp);
  check("count-up steps a whole step (" + std::to_string(CountUpStepMs) + " ms) later than the floor",
        WholeStepsLate(countUp.lateMs, countUpFloor, CountUpStepMs), 0, "steps");

  std::vector<double> repaintMs;
  for (int k = 0; k < 200; ++k) {
    const auto t0 = Steady::now();
    machine.RepaintMachine();
    repaintMs.push_back(Ms(Steady::now() - t0));
  }
  std::printf("RepaintMachine, drawn and shown as a step is: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
              Percentile(repaintMs, 0.5), Percentile(repaintMs, 0.99), Percentile(repaintMs, 1.0));
  check("median RepaintMachine", Percentile(repaintMs, 0.5), RepaintTargetMs, "ms");
  sound->Shutdown();

  for (const std::string& line : missed) std::printf("MISSED: %s\n", line.c_str());
  if (missed.empty()) std::printf("All targets met.\n");
  return missed.empty() ? 0 : 1;
}
