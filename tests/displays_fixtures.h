#pragma once

#include <QColor>
#include <QRect>
#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "Graphics.h"
#include "Surface.h"

// Rectangles in failure messages as their corners.
inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << "(" << r.left() << "," << r.top() << ")-(" << r.right() << "," << r.bottom() << ")";
}

namespace tikirama::testing {

// The colours of a fake glyph or icon sheet: cell c is solid colour c, each
// distinct from the others and from the screen's background.
struct SheetColours {
  std::array<QColor, 12> cell;

  static SheetColours Numbered(int seed) {
    SheetColours colours;
    for (int c = 0; c < 12; ++c) colours.cell[static_cast<std::size_t>(c)] = QColor(20 * c + 3, seed, 250 - 20 * c);
    return colours;
  }

  // The cell whose colour the pixel has, or -1.
  int CellOf(QRgb pixel) const {
    for (int c = 0; c < 12; ++c) {
      if (cell[static_cast<std::size_t>(c)].rgb() == pixel) return c;
    }
    return -1;
  }
};

// A glyph sheet in the layout of the LED pictures: twelve cells of `cellWidth`
// in a row, the last one cut to the picture's width.
inline Surface SolidGlyphSheet(int width, int cellWidth, int height, const SheetColours& colours) {
  Surface sheet(width, height, Qt::black);
  for (int x = 0; x < width; ++x) {
    const QColor colour = colours.cell[static_cast<std::size_t>(std::min(x / cellWidth, 11))];
    for (int y = 0; y < height; ++y) sheet.Image().setPixelColor(x, y, colour);
  }
  return sheet;
}

inline Surface SmallGlyphSheet(const SheetColours& colours) { return SolidGlyphSheet(181, 16, 21, colours); }
inline Surface LargeGlyphSheet(const SheetColours& colours) { return SolidGlyphSheet(362, 32, 42, colours); }

// A payoff-icon sheet of nine 32 x 32 cells, three to a row, each solid.
inline Surface SolidIconSheet(const SheetColours& colours) {
  Surface sheet(96, 96, Qt::black);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      sheet.Image().setPixelColor(x, y, colours.cell[static_cast<std::size_t>(x / 32 + 3 * (y / 32))]);
    }
  }
  return sheet;
}

// The main window's surface, filled with a colour no fixture uses.
inline QColor ScreenBackground() { return QColor(250, 0, 250); }
inline Surface BlankScreen() { return Surface(558, 524, ScreenBackground()); }

// One character per column of the screen row y from x on: the sheet cell
// whose colour the pixel has ("0".."9", " " blank, "." point), "-" for the
// untouched background and "?" for anything else.
inline std::string ReadCells(const Surface& screen, int x, int y, int width, const SheetColours& colours) {
  std::string columns;
  for (int k = 0; k < width; ++k) {
    const QRgb pixel = screen.Image().pixel(x + k, y);
    const int c = colours.CellOf(pixel);
    if (c >= 0) {
      columns += "0123456789 ."[c];
    } else {
      columns += pixel == ScreenBackground().rgb() ? '-' : '?';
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
