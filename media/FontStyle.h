#pragma once

namespace tikirama {

enum class Weight { Regular, Bold };
enum class Slant { Upright, Italic };

// The typeface used wherever the game prints text.
inline constexpr const char* GameTypeface = "Liberation Sans";

// A font of the game: its one typeface at a size in points (at 96 dots per
// inch, whatever the screen), bold or not, italic or not.
struct FontStyle {
  double points = 9.75;
  Weight weight = Weight::Bold;
  Slant slant = Slant::Upright;
  friend constexpr bool operator==(const FontStyle&, const FontStyle&) = default;
};

}  // namespace tikirama
