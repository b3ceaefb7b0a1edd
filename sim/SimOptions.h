#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tikirama::sim {

enum class SimMode { ParSheet, Play, Help };

// What the command line asks for. A play inserts `coins` coins of `bet`
// credits for every one of `spins` paid spins.
struct SimOptions {
  SimMode mode = SimMode::Play;
  int theme = 0;
  int bet = 1;
  int coins = 3;
  std::int64_t spins = 0;
  std::optional<std::uint64_t> seed;  // without one the generator is seeded from the clock
};

// Why a command line was refused, in one line.
struct ArgumentError {
  std::string message;
};

// The arguments after the program name.
std::variant<SimOptions, ArgumentError> ParseArguments(const std::vector<std::string>& args);

// The usage text, several lines ending in a newline.
std::string UsageText();

}  // namespace tikirama::sim
