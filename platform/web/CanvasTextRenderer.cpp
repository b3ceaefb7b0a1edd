#include "CanvasTextRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tikirama::web {

namespace {

// The canvas's font for a game font: its size in pixels at the game's 96
// dots per inch, whatever the screen's.
std::string CssFont(const FontStyle& font) {
  std::string css;
  if (font.slant == Slant::Italic) css += "italic ";
  css += font.weight == Weight::Bold ? "bold " : "normal ";
  css += std::to_string(font.points * 96.0 / 72.0) + "px \"" + GameTypeface + "\"";
  return css;
}

EM_JS(int, web_text_width, (const char* font, const char* text, int size), {
  return Tikirama.textWidth(UTF8ToString(font), UTF8ToString(text, size));
});
EM_JS(int, web_text_ascent, (const char* font), { return Tikirama.textAscent(UTF8ToString(font)); });
EM_JS(int, web_text_height, (const char* font), { return Tikirama.textHeight(UTF8ToString(font)); });
// Writes the text's coverage, one byte a pixel, into `coverage` (width x
// height), the start of its baseline at (pad, ascent).
EM_JS(void, web_text_coverage,
      (const char* font, const char* text, int size, int pad, int ascent, int width, int height,
       unsigned char* coverage),
      {
        Tikirama.textCoverage(UTF8ToString(font), UTF8ToString(text, size), pad, ascent, width, height,
                              HEAPU8.subarray(coverage, coverage + width * height));
      });

// Room left and right of the advance for glyphs that reach past it (italics,
// the overhang of a bold letter).
constexpr int Pad = 4;

std::uint8_t Blend(std::uint8_t under, std::uint8_t over, unsigned alpha) {
  return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

void CanvasTextRenderer::Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
                              std::string_view utf8) const {
  if (target.Empty() || utf8.empty()) return;
  const std::string css = CssFont(font);
  const std::string text(utf8);
  const int size = static_cast<int>(text.size());
  const int ascent = web_text_ascent(css.c_str());
  const int width = web_text_width(css.c_str(), text.c_str(), size) + 2 * Pad;
  const int height = web_text_height(css.c_str());
  if (width <= 0 || height <= 0) return;
  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  web_text_coverage(css.c_str(), text.c_str(), size, Pad, ascent, width, height, coverage.data());
  const int left = x - Pad;
  for (int row = std::max(0, -y); row < height && y + row < target.Height(); ++row) {
    std::uint32_t* line = target.Row(y + row);
    for (int column = std::max(0, -left); column < width && left + column < target.Width(); ++column) {
      const unsigned alpha = coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                      static_cast<std::size_t>(column)];
      if (alpha == 0) continue;
      const Colour under = Colour::FromPixel(line[left + column]);
      line[left + column] = Colour{Blend(under.r, colour.r, alpha), Blend(under.g, colour.g, alpha),
                                   Blend(under.b, colour.b, alpha)}
                                .Pixel();
    }
  }
}

int CanvasTextRenderer::Width(const FontStyle& font, std::string_view utf8) const {
  const std::string text(utf8);
  return web_text_width(CssFont(font).c_str(), text.c_str(), static_cast<int>(text.size()));
}

int CanvasTextRenderer::Ascent(const FontStyle& font) const { return web_text_ascent(CssFont(font).c_str()); }

}  // namespace tikirama::web
