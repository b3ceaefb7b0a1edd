/*
 * Turns the argument list into a complete SimOptions or the first error met. ParseArguments goes
 * from left to right, checks each value as it reads it and notes in flags which options were
 * given. Rules that span several options wait until after the loop, so the order of options does
 * not matter to them. ParseNumber does the numeric conversions and returns nullopt on failure,
 * which each branch tests before it looks at the range.
 */
#include "SimOptions.h"

#include <charconv>

namespace tikirama::sim {

namespace {

template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character it cannot use, so "12x" is refused only
  // because stop is not at the end. An overflowing number, a leading blank or "+", and a minus
  // sign for an unsigned type are refused as well.
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::variant<SimOptions, ArgumentError> ParseArguments(const std::vector<std::string>& args) {
  SimOptions options;
  bool parSheet = false;
  bool themeGiven = false;
  bool spinsGiven = false;
  // Set by every option with a value except --theme, which both modes take.
  bool playOptionGiven = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Help ends parsing at once, but only when the loop reaches it: "--bet 7 --help" reports the
    // bet, and in "--theme --help" the second word is taken as the theme's value.
    if (option == "--help" || option == "-h") {
      options.mode = SimMode::Help;
      return options;
    }
    if (option == "--par-sheet") {
      parSheet = true;
      continue;
    }
    // Unknown names are refused before a value is asked for, so the message names the real
    // problem. This check also lets the last else below stand for --seed alone.
    if (option != "--theme" && option != "--bet" && option != "--coins" && option != "--spins" &&
        option != "--seed") {
      return ArgumentError{"unknown option '" + option + "'"};
    }
    if (i + 1 >= args.size()) return ArgumentError{option + " needs a value"};
    // Moves past the value so that the loop goes on with the next option. A repeated option
    // overwrites the earlier value.
    const std::string& value = args[++i];

    if (option == "--theme") {
      const auto theme = ParseNumber<int>(value);
      if (!theme || *theme < 0 || *theme > 2) return ArgumentError{"--theme must be 0, 1 or 2, not '" + value + "'"};
      options.theme = *theme;
      themeGiven = true;
    } else if (option == "--bet") {
      const auto bet = ParseNumber<int>(value);
      if (!bet || (*bet != 10 && *bet != 5 && *bet != 1)) return ArgumentError{"--bet must be 10, 5 or 1, not '" + value + "'"};
      options.bet = *bet;
      playOptionGiven = true;
    } else if (option == "--coins") {
      const auto coins = ParseNumber<int>(value);
      if (!coins || *coins < 1 || *coins > 3) return ArgumentError{"--coins must be 1, 2 or 3, not '" + value + "'"};
      options.coins = *coins;
      playOptionGiven = true;
    } else if (option == "--spins") {
      const auto spins = ParseNumber<std::int64_t>(value);
      if (!spins || *spins < 0) return ArgumentError{"--spins must be a whole number of 0 or more, not '" + value + "'"};
      options.spins = *spins;
      spinsGiven = true;
      playOptionGiven = true;
    } else {
      const auto seed = ParseNumber<std::uint64_t>(value);
      if (!seed) return ArgumentError{"--seed must be a whole number of 0 or more, not '" + value + "'"};
      options.seed = *seed;
      playOptionGiven = true;
    }
  }

  if (!themeGiven) return ArgumentError{"--theme is missing"};
  if (parSheet) {
    if (playOptionGiven) return ArgumentError{"--par-sheet takes only --theme"};
    options.mode = SimMode::ParSheet;
    return options;
  }
  // A flag is needed here because --spins 0 is valid and equals the default.
  if (!spinsGiven) return ArgumentError{"--spins is missing"};
  options.mode = SimMode::Play;
  return options;
}

std::string UsageText() {
  return "usage: tikirama-sim --par-sheet --theme T\n"
         "       tikirama-sim --theme T [--bet 10|5|1] [--coins 1..3] --spins N [--seed S]\n"
         "  T is the theme: 0 Tropical Tikirama, 1 Coral Reef, 2 Safari Beats.\n"
         "  --par-sheet prints the theme's exact odds; otherwise N paid spins are played\n"
         "  (bet 1 and 3 coins unless given) and their totals printed. With --seed a run\n"
         "  can be repeated exactly.\n";
}

}  // namespace tikirama::sim
