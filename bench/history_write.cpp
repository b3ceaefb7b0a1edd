// The play history rewrites its theme's file after every play, before the
// count-up: the write must stay at or under 2 ms at the 99th percentile, so
// the count-up starts without a visible pause. Each iteration adds one play
// to a full history of ten, the file written through the Linux file store
// into a folder beside the program, as the game writes it. Run from
// build/bin: ./history_write_bench (the counters give the percentiles).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "DiskFileStore.h"
#include "PlayHistory.h"

namespace {

using namespace tikirama;

class FixedWallClock final : public WallClock {
 public:
  int SecondsSinceMidnight() override { return 12 * 3600; }
};

void BM_HistoryWrite(benchmark::State& state) {
  const auto folder = std::filesystem::current_path() / "history-write-bench";
  std::filesystem::create_directories(folder);
  GameSession s;
  s.AppDir = folder.string();
  DiskFileStore disk;
  FixedWallClock clock;
  PlayHistory history(disk, clock);
  SpinResult spin;
  spin.Wager = 30;
  spin.Symbols = {0, 0, 3};
  spin.Won = FromCredits(300);
  for (int play = 0; play < KeptPlays; ++play) history.SpinEvaluated(s, spin);

  std::vector<double> ms;
  for (auto _ : state) {
    spin.CreditsAfter += FromCredits(1);
    const auto start = std::chrono::steady_clock::now();
    history.SpinEvaluated(s, spin);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double share) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(share * ms.size()))]; };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
  state.counters["ok"] = history.Note(s, 0).empty() ? 1 : 0;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HistoryWrite)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
