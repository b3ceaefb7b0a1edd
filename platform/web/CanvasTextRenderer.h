#pragma once

#include "TextRenderer.h"

namespace tikirama::web {

// The game's text drawn by the browser's canvas in Liberation Sans, which
// the page loads from its own font files before the game starts. The canvas
// draws each text white on a small scratch canvas; its coverage is blended
// here in the text's colour into the game's picture.
class CanvasTextRenderer : public TextRenderer {
 public:
  void Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
            std::string_view utf8) const override;
  int Width(const FontStyle& font, std::string_view utf8) const override;
  int Ascent(const FontStyle& font) const override;
};

}  // namespace tikirama::web
