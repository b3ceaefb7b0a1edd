/*
 * Draws the credits, wager, jackpot and spin count by copying glyphs from two LED pictures onto
 * the machine picture. A value is first turned into cells, and DrawLedCells then cuts each cell
 * out of the sheet of the chosen LedFace. The Show functions return the rectangle they changed, so
 * that the caller can refresh just that part of the window.
 */
#include "LedDisplays.h"

#include "Drawing.h"
#include "MachineDrawing.h"
#include "Palette.h"
#include "TileAddress.h"

namespace tikirama {

namespace {

// The width of a display does not depend on its value: 5 positions in the small face take 5 × 16 +
// 4 + 2 × 16 = 116 pixels, overflow pattern included, so a redraw covers the old number.
struct MoneyDisplay {
  int x, y, integerPositions;
};

constexpr MoneyDisplay CreditsDisplay{89, 52, 5};
constexpr MoneyDisplay WagerDisplay{265, 52, 2};
constexpr MoneyDisplay JackpotDisplay{62, 3, 4};
constexpr int SpinCounterX = 455;
constexpr int SpinCounterY = 257;
constexpr int SpinCounterPositions = 6;

std::size_t Theme(const GameSession& s) { return static_cast<std::size_t>(s.CurrentTheme); }

}  // namespace

LedFace SmallLedFace(const Graphics& g) { return {g.SmallDigits, 16, 4, 21, GlyphX(BlankGlyph, 16)}; }

LedFace LargeLedFace(const Graphics& g) { return {g.LargeDigits, 32, 8, 42, GlyphX(BlankGlyph, 32)}; }

Rect DrawLedCells(Surface& screen, int x, int y, const LedFace& face, const std::vector<LedCell>& cells) {
  const int left = x;
  for (const LedCell& cell : cells) {
    const bool wide = cell.width == CellWidth::Glyph;
    const int width = wide ? face.glyphWidth : face.narrowWidth;
    // A narrow cell is located by the full glyph width too; only its leftmost narrowWidth pixels
    // are copied.
    const int sourceX =
        (wide && cell.glyph == BlankGlyph) ? face.blankX : GlyphX(cell.glyph, face.glyphWidth);
    CopyRect(screen, x, y, width, face.height, face.sheet, sourceX, 0);
    x += width;
  }
  return Rect{left, y, x - left, face.height};
}

Rect ShowCredits(MachineView v) {
  return DrawLedCells(v.screen, CreditsDisplay.x, CreditsDisplay.y, SmallLedFace(v.g),
                      MoneyCells(v.s.Credits, CreditsDisplay.integerPositions));
}

Rect ShowMeters(MachineView v) {
  Rect changed = ShowCredits(v);
  changed = changed.United(DrawLedCells(v.screen, WagerDisplay.x, WagerDisplay.y, SmallLedFace(v.g),
                                        MoneyCells(FromCredits(v.s.Wager), WagerDisplay.integerPositions)));
  changed = changed.United(DrawLedCells(v.screen, JackpotDisplay.x, JackpotDisplay.y, LargeLedFace(v.g),
                                        MoneyCells(v.s.Jackpot[Theme(v.s)], JackpotDisplay.integerPositions)));
  return changed;
}

Rect ShowSpinCount(MachineView v) {
  // The frame has to come first, because its fill covers the area the digits stand in.
  Rect changed = SunkenFrame(v.screen, 455, 257, 549, 277);
  changed = changed.United(DrawLedCells(v.screen, SpinCounterX, SpinCounterY, SmallLedFace(v.g),
                                        CountCells(v.s.SpinCount[Theme(v.s)], SpinCounterPositions)));
  return changed;
}

// The corners are those of the inside. The fill reaches 3 pixels beyond them, and the two line
// rings drawn over it leave its outermost pixels showing.
Rect SunkenFrame(Surface& screen, int x1, int y1, int x2, int y2) {
  FillBox(screen, x1 - 3, y1 - 3, x2 + 3, y2 + 3, PaletteColor(7));

  const Colour black = PaletteColor(0);
  DrawLine(screen, x1 - 1, y1 - 1, x1 - 1, y2 + 1, black);
  DrawLine(screen, x1 - 1, y1 - 1, x2 + 1, y1 - 1, black);
  DrawLine(screen, x2 + 1, y1 - 1, x2 + 1, y2 + 1, black);
  DrawLine(screen, x1 - 1, y2 + 1, x2 + 1, y2 + 1, black);

  // Light from the top left: the outer ring is dark above and to the left and
  // bright below and to the right, so the inside seems pressed into the panel.
  const Colour shade = PaletteColor(8);
  const Colour light = PaletteColor(15);
  DrawLine(screen, x1 - 2, y1 - 2, x1 - 2, y2 + 2, shade);
  DrawLine(screen, x1 - 2, y1 - 2, x2 + 2, y1 - 2, shade);
  DrawLine(screen, x2 + 2, y1 - 2, x2 + 2, y2 + 2, light);
  DrawLine(screen, x1 - 2, y2 + 2, x2 + 2, y2 + 2, light);

  return Rect::FromCorners(x1 - 3, y1 - 3, x2 + 3, y2 + 3);
}

}  // namespace tikirama
