#pragma once

namespace tikirama {

inline constexpr int ReelTile = 64;  // reel-symbol tiles
inline constexpr int PayTile = 32;   // payoff-table tiles

struct TileRect {
  int x, y, size;
};

// The tile of symbol code s in a theme bitmap of tiles `size` pixels square,
// three tiles per row.
constexpr TileRect TileAddress(int s, int size) { return {size * (s % 3), size * (s / 3), size}; }

// Where glyph cell c starts in a row of LED glyphs `cellWidth` pixels wide
// (cells 0..9 digits, 10 blank, 11 point).
constexpr int GlyphX(int c, int cellWidth) { return c * cellWidth; }

}  // namespace tikirama
