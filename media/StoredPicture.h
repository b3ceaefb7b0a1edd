#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tikirama {

// A picture compiled into the program: its name, its size and its pixels,
// top row first, each 0xFFRRGGBB (the layout of a PixelBuffer).
struct StoredPicture {
  std::string_view name;
  int width;
  int height;
  std::span<const std::uint32_t> pixels;
};

}  // namespace tikirama
