// The game must be able to play a million paid spins a second on one core,
// so that long simulations stay quick, and a par sheet must take well under
// 50 ms. Run from build/bin: ./rules_bench
#include <benchmark/benchmark.h>

#include "GameRules.h"
#include "ParSheet.h"
#include "RandomSource.h"
#include "SilentSystem.h"

namespace {

using namespace tikirama;

// A silent machine in theme `theme` with three $1 coins as the last wager,
// so that every spin command replays a paid spin.
struct BenchMachine {
  explicit BenchMachine(int theme) : random(MakeSeededRandom(20240601)), system(*random), rules(session, system.Layer()) {
    session.AppDir = ".";
    rules.NewGame(theme);
    session.LastWager = 3;
  }
  std::unique_ptr<RandomSource> random;
  sim::SilentSystem system;
  GameSession session;
  GameRules rules;
};

void BM_PaidSpin(benchmark::State& state) {
  BenchMachine machine(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (machine.session.Credits < FromCredits(3)) machine.rules.Borrow(0);
    machine.rules.StartSpin();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["spins_per_paid_spin"] = benchmark::Counter(
      static_cast<double>(machine.session.SpinCount[static_cast<std::size_t>(state.range(0))]) /
      static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PaidSpin)->Arg(0)->Arg(1)->Arg(2);

void BM_ComputeSpin(benchmark::State& state) {
  BenchMachine machine(0);
  for (auto _ : state) {
    machine.rules.ComputeSpin();
    benchmark::DoNotOptimize(machine.session.StopIndex);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeSpin);

void BM_ParSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sim::ComputeParSheet(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParSheet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
