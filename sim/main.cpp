// tikirama-sim: the odds of the three themes, exactly from the strips or by
// playing many paid spins through the real rules. Exit status 2 means the
// command line was refused.
#include <iostream>
#include <string>
#include <vector>

#include "ParSheet.h"
#include "RandomSource.h"
#include "SimOptions.h"
#include "SimulatedPlay.h"

int main(int argc, char** argv) {
  using namespace tikirama;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = sim::ParseArguments(args);
  if (const auto* error = std::get_if<sim::ArgumentError>(&parsed)) {
    std::cerr << "tikirama-sim: " << error->message << '\n' << sim::UsageText();
    return 2;
  }
  const auto& options = std::get<sim::SimOptions>(parsed);

  switch (options.mode) {
    case sim::SimMode::Help:
      std::cout << sim::UsageText();
      return 0;
    case sim::SimMode::ParSheet:
      std::cout << sim::FormatParSheet(sim::ComputeParSheet(options.theme));
      return 0;
    case sim::SimMode::Play:
      break;
  }

  const auto random = options.seed ? MakeSeededRandom(*options.seed) : MakeClockSeededRandom();
  const sim::PlayPlan plan{options.theme, options.bet, options.coins, options.spins};
  const sim::PlayReport report = sim::RunPlay(plan, *random);
  std::cout << sim::FormatPlayReport(report);
  if (!report.failure.empty()) {
    std::cerr << "tikirama-sim: the run stopped early: " << report.failure << '\n';
    return 1;
  }
  return 0;
}
