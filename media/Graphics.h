#pragma once

#include <array>
#include <span>

#include "StoredPicture.h"
#include "Surface.h"

namespace tikirama {

// The machine's source pictures: every picture, never shown itself, that the
// machine's drawing copies from onto its screen (the reel strips, the LED
// glyphs, the lamps, the cabinet, the theme bitmaps). Built once at start-up
// and kept until the program ends.
class Graphics {
 public:
  // Makes every surface at its size, blank; the tests draw their own
  // pictures into them.
  Graphics();
  // Makes every surface and fills it from the built-in picture of its name
  // ("cabinet", "title", "icon", "handle", "handle-eraser", "digital",
  // "digits-0".."digits-6", "beacon-0".."beacon-2"); the small LED glyphs
  // start green. A picture that is absent or not of the surface's size
  // leaves the surface blank.
  explicit Graphics(std::span<const StoredPicture> builtIn);

  // Each reel's symbols one above the other, as the reel window scrolls
  // over them: 64 x 1968, white where no symbol is.
  std::array<Surface, 3> ReelStrips;
  std::array<Surface, 2> Handle;     // 0: handle at rest 101 x 226; 1: eraser 101 x 72
  Surface LargeDigits;               // large red LED glyphs of the jackpot display, 362 x 42
  Surface SmallDigits;               // small LED glyphs in the current colour, 181 x 21
  std::array<Surface, 7> ColouredDigits;  // small LED glyphs in the seven digit colours
  std::array<Surface, 3> BeaconLamps;     // beacon: 0 dark, 1 lit left, 2 lit right; 32 x 41
  Surface Banner;                    // the banner picture, 20 high

  // The main window's two theme bitmaps and built-in pictures.
  Surface ReelBitmap;  // reel-symbol bitmap of the current theme
  // Payoff-table bitmap of the current theme; it has no pixels until the
  // first one is loaded, so a panel without one shows no icons at all.
  Surface PayBitmap;
  Surface Cabinet;     // 353 x 522
  Surface TitlePlate;  // 200 x 128
  Surface Icon;        // 32 x 32
};

}  // namespace tikirama
