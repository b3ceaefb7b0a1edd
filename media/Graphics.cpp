/*
 * Builds the machine's surfaces at fixed sizes and, when given stored pictures, fills them by
 * name. The filling constructor delegates to the plain one first, because a stored picture is
 * accepted only if it matches the size its surface already has. A picture that does not match is
 * skipped without a report.
 */
#include "Graphics.h"

#include <algorithm>
#include <string>

#include "StartSettings.h"

namespace tikirama {

namespace {

constexpr Colour WindowBlue{0, 0, 255};

// Fills a surface from the built-in picture of that name, if there is one of
// the surface's size.
void LoadBuiltIn(Surface& surface, std::span<const StoredPicture> builtIn, std::string_view name) {
  const auto found = std::find_if(builtIn.begin(), builtIn.end(),
                                  [name](const StoredPicture& picture) { return picture.name == name; });
  // The pixel count is checked as well as the size, since the copy below writes as many values as
  // the span holds: a 32 x 32 surface takes exactly 1024.
  if (found == builtIn.end() || found->width != surface.Width() || found->height != surface.Height() ||
      found->pixels.size() != static_cast<std::size_t>(found->width) * static_cast<std::size_t>(found->height)) {
    return;
  }
  std::copy(found->pixels.begin(), found->pixels.end(), surface.Pixels().Data());
}

}  // namespace

Graphics::Graphics()
    : ReelStrips{Surface(64, 1968), Surface(64, 1968), Surface(64, 1968)},
      Handle{Surface(101, 226, WindowBlue), Surface(101, 72, WindowBlue)},
      LargeDigits(362, 42, Black),
      SmallDigits(181, 21, Black),
      Banner(65, 20),
      ReelBitmap(192, 192),
      Cabinet(353, 522, WindowBlue),
      TitlePlate(200, 128, WindowBlue),
      Icon(32, 32, WindowBlue) {
  // The array elements start with no pixels, so each is replaced here by a surface of its real
  // size.
  for (auto& glyphs : ColouredDigits) glyphs = Surface(181, 21, Black);
  for (auto& lamp : BeaconLamps) lamp = Surface(32, 41, WindowBlue);
  Banner.Font().points = 8.25;
  Banner.Font().weight = Weight::Regular;
}

Graphics::Graphics(std::span<const StoredPicture> builtIn) : Graphics() {
  LoadBuiltIn(Handle[0], builtIn, "handle");
  LoadBuiltIn(Handle[1], builtIn, "handle-eraser");
  LoadBuiltIn(LargeDigits, builtIn, "digital");
  for (std::size_t k = 0; k < ColouredDigits.size(); ++k) LoadBuiltIn(ColouredDigits[k], builtIn, "digits-" + std::to_string(k));
  for (std::size_t k = 0; k < BeaconLamps.size(); ++k) LoadBuiltIn(BeaconLamps[k], builtIn, "beacon-" + std::to_string(k));
  LoadBuiltIn(Cabinet, builtIn, "cabinet");
  LoadBuiltIn(TitlePlate, builtIn, "title");
  LoadBuiltIn(Icon, builtIn, "icon");
  // Must follow the loading of the coloured digits; any earlier, it would copy a blank surface.
  SmallDigits = ColouredDigits[StartDigitColour];
}

}  // namespace tikirama
