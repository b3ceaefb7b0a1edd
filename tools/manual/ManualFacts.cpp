/*
 * Collects, theme by theme, the texts and numbers the manual prints. Names come from a table here,
 * while the picture stem, multipliers and odds are taken from the game's own rules, so those
 * follow a rule change by themselves.
 */
#include "ManualFacts.h"

#include <algorithm>

#include "GameRules.h"
#include "ThemeInfo.h"

namespace tikirama::manual {

const std::array<std::string, 8>& SymbolNames(int theme) {
  // The names of the pictures that tools/art draws for each code.
  static const std::array<std::array<std::string, 8>, 3> names = {{
      {"Tiki mask", "Macaw", "Pineapple", "Cocktail", "Hibiscus", "Palm tree", "Coconut", "Free Spins sun"},
      {"Pearl", "Seahorse", "Octopus", "Clownfish", "Crab", "Starfish", "Seaweed", "Any symbol"},
      {"Lion", "Elephant", "Giraffe", "Zebra", "Acacia tree", "Djembe drum", "Spin shield", "Paw print"},
  }};
  // A theme outside 0 to 2 throws std::out_of_range; a negative one becomes a huge index and
  // throws too.
  return names.at(static_cast<std::size_t>(theme));
}

ManualFacts GatherFacts() {
  ManualFacts facts;
  for (int t = 0; t < ThemeCount; ++t) {
    ThemeFacts& theme = facts[static_cast<std::size_t>(t)];
    const ThemeDescription& description = ThemeTableRow(t);
    theme.name = description.Name;
    theme.symbolNames = SymbolNames(t);
    for (std::size_t code = 0; code < theme.pictures.size(); ++code)
      theme.pictures[code] = description.ReelStem + "-" + std::to_string(code) + ".PNG";
    const auto& multipliers = ThemeMultipliers(t);
    // The target holds eight values, so the source must not be longer.
    std::copy(multipliers.begin(), multipliers.end(), theme.multipliers.begin());
    theme.odds = sim::ComputeParSheet(t);
  }
  return facts;
}

}  // namespace tikirama::manual
