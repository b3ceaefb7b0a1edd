#pragma once

#include <string>

namespace tikirama {

// The fixed description of one theme: its name, the name the About box shows,
// and the stems of its two symbol bitmaps. The reel stem also names the
// theme's saved-game file and banner file.
struct ThemeDescription {
  std::string Name;
  std::string AboutName;
  std::string ReelStem;
  std::string PayStem;
};

constexpr int ThemeCount = 3;

// Theme t's row of the theme table (t in 0..2).
const ThemeDescription& ThemeTableRow(int t);

}  // namespace tikirama
