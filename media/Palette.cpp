/*
 * Maps a number to one of sixteen fixed colours in a compile-time table.
 */
#include "Palette.h"

#include <array>

namespace tikirama {

Colour PaletteColor(int index) {
  static constexpr std::array<Colour, 16> table = {{
      {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
      {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
  }};
  // The mask keeps any index inside the table: 16 gives entry 0, -1 gives entry 15.
  return table[static_cast<std::size_t>(index & 15)];
}

}  // namespace tikirama
