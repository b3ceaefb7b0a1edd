#pragma once

#include <array>
#include <string>

#include "ParSheet.h"

namespace tikirama::manual {

// What the manual tells about one theme, gathered at build time from the
// game's rules, its odds calculator and its pictures.
struct ThemeFacts {
  std::string name;                        // "Coral Reef"
  std::array<std::string, 8> symbolNames;  // by symbol code
  std::array<std::string, 8> pictures;     // picture file of each symbol, beside the manual
  std::array<int, 8> multipliers{};        // by payoff row
  sim::ParSheet odds;
};

using ManualFacts = std::array<ThemeFacts, 3>;

// The names of a theme's symbols (0..2), by symbol code.
const std::array<std::string, 8>& SymbolNames(int theme);

// The facts of all three themes; picture files are named after each theme's
// reel bitmap, "CORAL-5.PNG" for the starfish.
ManualFacts GatherFacts();

}  // namespace tikirama::manual
