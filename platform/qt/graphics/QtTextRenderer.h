#pragma once

#include <memory>

#include "TextRenderer.h"

namespace tikirama {

// The game's text drawn by Qt: "Liberation Sans" with full hinting, sizes in
// points at 96 dots per inch, drawn with a painter straight onto the pixel
// buffer. Needs a running QGuiApplication.
class QtTextRenderer final : public TextRenderer {
 public:
  QtTextRenderer();
  ~QtTextRenderer() override;

  void Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
            std::string_view utf8) const override;
  int Width(const FontStyle& font, std::string_view utf8) const override;
  int Ascent(const FontStyle& font) const override;

 private:
  struct Measure;
  std::unique_ptr<Measure> measure_;  // the 96 dpi device fonts are measured on
};

}  // namespace tikirama
