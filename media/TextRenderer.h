#pragma once

#include <string_view>

#include "Colour.h"
#include "FontStyle.h"
#include "PixelBuffer.h"

namespace tikirama {

// The text drawing of a front end: its own rasterizer for the game's
// typeface, working on the game's pixel buffers. The drawing code prints and
// measures every text through this.
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;

  // Draws UTF-8 text into `target` with the top-left corner of the first
  // character cell at (x, y). Only the glyphs are drawn, with smoothed edges
  // blended into what is already there; nothing is filled behind them, and
  // whatever falls outside the buffer is left out.
  virtual void Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
                    std::string_view utf8) const = 0;

  // The advance of the text in whole pixels: where a text printed right after
  // it would start.
  virtual int Width(const FontStyle& font, std::string_view utf8) const = 0;

  // The distance in pixels from the top of a character cell to the baseline.
  virtual int Ascent(const FontStyle& font) const = 0;
};

}  // namespace tikirama
