/*
 * Holds the fixed data of the three themes and decides which pay row a stopped line earns. The
 * lookups return references into constant tables, which stay valid as long as the program runs.
 * PayingRow turns three symbols into a row number, and that number is the position in the theme's
 * multiplier list.
 */
#include <array>
#include <stdexcept>
#include <string_view>

#include "GameRules.h"
#include "ThemeInfo.h"

namespace tikirama {

namespace {

using Strip = std::array<int, StopsPerReel>;

// A strip written as a string of its 28 symbol digits, stop 0 first.
constexpr Strip ParseStrip(std::string_view digits) {
  Strip strip{};
  // The strips are compile-time constants, so a string with fewer than 28 digits stops the build
  // instead of being read past its end.
  for (std::size_t k = 0; k < strip.size(); ++k) strip[k] = digits[k] - '0';
  return strip;
}

constexpr std::array<std::array<Strip, ReelCount>, ThemeCount> NormalStrips = {{
    {ParseStrip("6236546" "0164562" "3654620" "6356401"),
     ParseStrip("6546230" "6754650" "6253467" "5041635"),
     ParseStrip("6546032" "5436510" "6540632" "6345601")},
    {ParseStrip("6530614" "6352640" "6534610" "4623562"),
     ParseStrip("6506432" "6534610" "5465231" "5653642"),
     ParseStrip("6561534" "0546524" "3656410" "5264530")},
    {ParseStrip("7325747" "0174752" "3754702" "3757401"),
     ParseStrip("7547371" "7360547" "7620754" "7520735"),
     ParseStrip("7437057" "5737124" "7074752" "5737405")},
}};

// The middle strips that apply while a bonus runs (themes 0 and 2).
constexpr Strip TropicalBonusMiddle = ParseStrip("6546230" "6504650" "6253460" "5041635");
// Neither bonus strip holds the symbol that gives row 7 on the middle reel (7 in theme 0, 6 in
// theme 2), so a spin on these strips cannot land on that row again.
constexpr Strip SafariBonusMiddle = ParseStrip("7547370" "7301547" "7025704" "7520735");

constexpr std::array<std::array<int, PayRowCount>, ThemeCount> Multipliers = {{
    {100, 25, 15, 10, 7, 5, 2, 0},
    {100, 25, 15, 10, 7, 5, 2, 1},
    {100, 25, 15, 12, 10, 5, 1, 0},
}};

const std::array<ThemeDescription, ThemeCount>& ThemeTable() {
  static const std::array<ThemeDescription, ThemeCount> table = {{
      {"Tropical Tikirama", "Tropical Tikirama", "TROPICAL", "TROPICAB"},
      {"Coral Reef", "Coral Reef", "CORAL", "CORALB"},
      {"Safari Beats", "Safari Beats", "SAFARI", "SAFARIB"},
  }};
  return table;
}

std::size_t Index(int value, int count) {
  // The test comes before the cast, because a negative number would become a huge index.
  if (value < 0 || value >= count) throw std::out_of_range("theme, reel or row out of range");
  return static_cast<std::size_t>(value);
}

}  // namespace

const ThemeDescription& ThemeTableRow(int t) { return ThemeTable()[Index(t, ThemeCount)]; }

const std::array<int, StopsPerReel>& ThemeStrip(int theme, int reel, StripVariant variant) {
  if (variant == StripVariant::Bonus && reel == 1) {
    if (theme == 0) return TropicalBonusMiddle;
    if (theme == 2) return SafariBonusMiddle;
  }
  return NormalStrips[Index(theme, ThemeCount)][Index(reel, ReelCount)];
}

const std::array<int, PayRowCount>& ThemeMultipliers(int theme) {
  return Multipliers[Index(theme, ThemeCount)];
}

int PayingRow(int theme, int a, int b, int c) {
  const auto is = [](int code, int k) { return code == k || code == 0; };
  // This must come before the loop: three wild 0s match every k, so the loop would return row 1
  // (multiplier 25) instead of row 0 (100).
  if (a == 0 && b == 0 && c == 0) return 0;
  for (int k = 1; k <= 5; ++k) {
    if (is(a, k) && is(b, k) && is(c, k)) return k;
  }
  switch (theme) {
    case 0:
      if (is(a, 6) && is(b, 6) && is(c, 6)) return 6;
      if (b == 7) return 7;  // Three Free Spins
      break;
    case 1:
      if (is(a, 5) && is(b, 5)) return 6;
      if (is(a, 5)) return 7;
      break;
    case 2:
      if (is(a, 7) && is(b, 7) && is(c, 7)) return 6;
      if (b == 6) return 7;  // Spin 'til You Win!
      break;
    default:
      break;
  }
  return -1;
}

}  // namespace tikirama
