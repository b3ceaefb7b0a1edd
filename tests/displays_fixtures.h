#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "Geometry.h"
#include "Graphics.h"
#include "Surface.h"

namespace tikirama {

// Rectangles in failure messages as their corners, both included.
inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "(" << r.x << "," << r.y << ")-(" << r.Right() - 1 << "," << r.Bottom() - 1 << ")";
}

inline void PrintTo(Colour c, std::ostream* out) { *out << "(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")"; }

}  // namespace tikirama

namespace tikirama::testing {

// The colour of a pixel of a surface.
inline Colour PixelAt(const Surface& s, int x, int y) { return Colour::FromPixel(s.Pixels().At(x, y)); }
inline Colour PixelAt(const Surface& s, Point p) { return PixelAt(s, p.x, p.y); }

// The colours of a fake glyph or icon sheet: cell c is solid colour c, each
// distinct from the others and from the screen's background.
struct SheetColours {
  std::array<Colour, 12> cell;

  static SheetColours Numbered(int seed) {
    SheetColours colours;
    for (int c = 0; c < 12; ++c) {
      colours.cell[static_cast<std::size_t>(c)] = {static_cast<std::uint8_t>(20 * c + 3), static_cast<std::uint8_t>(seed),
                                                   static_cast<std::uint8_t>(250 - 20 * c)};
    }
    return colours;
  }

  // The cell whose colour the pixel has, or -1.
  int CellOf(std::uint32_t pixel) const {
    for (int c = 0; c < 12; ++c) {
      if (cell[static_cast<std::size_t>(c)].Pixel() == pixel) return c;
    }
    return -1;
  }
};

// A glyph sheet in the layout of the LED pictures: twelve cells of `cellWidth`
// in a row, the last one cut to the picture's width.
inline Surface SolidGlyphSheet(int width, int cellWidth, int height, const SheetColours& colours) {
  Surface sheet(width, height, Black);
  for (int x = 0; x < width; ++x) {
    const Colour colour = colours.cell[static_cast<std::size_t>(std::min(x / cellWidth, 11))];
    for (int y = 0; y < height; ++y) sheet.Pixels().Set(x, y, colour);
  }
  return sheet;
}

inline Surface SmallGlyphSheet(const SheetColours& colours) { return SolidGlyphSheet(181, 16, 21, colours); }
inline Surface LargeGlyphSheet(const SheetColours& colours) { return SolidGlyphSheet(362, 32, 42, colours); }

// A payoff-icon sheet of nine 32 x 32 cells, three to a row, each solid.
inline Surface SolidIconSheet(const SheetColours& colours) {
  Surface sheet(96, 96, Black);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) sheet.Pixels().Set(x, y, colours.cell[static_cast<std::size_t>(x / 32 + 3 * (y / 32))]);
  }
  return sheet;
}

// The main window's surface, filled with a colour no fixture uses.
inline Colour ScreenBackground() { return {250, 0, 250}; }
inline Surface BlankScreen() { return Surface(558, 524, ScreenBackground()); }

// One character per column of the screen row y from x on: the sheet cell
// whose colour the pixel has ("0".."9", " " blank, "." point), "-" for the
// untouched background and "?" for anything else.
inline std::string ReadCells(const Surface& screen, int x, int y, int width, const SheetColours& colours) {
  std::string columns;
  for (int k = 0; k < width; ++k) {
    const std::uint32_t pixel = screen.Pixels().At(x + k, y);
    const int c = colours.CellOf(pixel);
    if (c >= 0) {
      columns += "0123456789 ."[c];
    } else {
      columns += pixel == ScreenBackground().Pixel() ? '-' : '?';
    }
  }
  return columns;
}

// The columns a row of glyphs should show: each digit, " " (a blank glyph) or
// "|" (a narrow blank) and "." (the point) spread over its width; "b" is the
// blank of the payoff amounts, whose first column comes from the digit 9.
inline std::string ExpectedColumns(const std::string& glyphs, int glyphWidth, int narrowWidth) {
  std::string columns;
  for (const char g : glyphs) {
    if (g == '.') columns += std::string(static_cast<std::size_t>(narrowWidth), '.');
    else if (g == '|') columns += std::string(static_cast<std::size_t>(narrowWidth), ' ');
    else if (g == 'b') columns += '9' + std::string(static_cast<std::size_t>(glyphWidth - 1), ' ');
    else columns += std::string(static_cast<std::size_t>(glyphWidth), g);
  }
  return columns;
}

}  // namespace tikirama::testing
