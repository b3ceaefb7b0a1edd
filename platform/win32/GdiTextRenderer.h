#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "TextRenderer.h"

namespace tikirama::win32 {

// The game's text drawn by GDI with grey-scale smoothing: the game's
// typeface where Windows has it, otherwise Arial, which has the same
// metrics. GDI cannot draw into the game's pixel buffers directly, so each
// text is drawn on a copy of the pixels beneath it in a DIB section, which
// then goes back into the buffer.
class GdiTextRenderer : public TextRenderer {
 public:
  GdiTextRenderer();
  ~GdiTextRenderer() override;
  GdiTextRenderer(const GdiTextRenderer&) = delete;
  GdiTextRenderer& operator=(const GdiTextRenderer&) = delete;

  void Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
            std::string_view utf8) const override;
  int Width(const FontStyle& font, std::string_view utf8) const override;
  int Ascent(const FontStyle& font) const override;

 private:
  // The GDI font of a game font, made on first use and kept; selected into the DC.
  HFONT Select(const FontStyle& font) const;

  HDC dc_;
  const wchar_t* face_;
  mutable std::map<std::tuple<double, Weight, Slant>, HFONT> fonts_;
};

}  // namespace tikirama::win32
