#pragma once

#include <cstdint>

namespace tikirama {

// An opaque 24-bit colour. As a pixel it is 0xFFRRGGBB, which in memory on a
// little-endian machine is the byte order B, G, R, A of both a Qt RGB32 image
// and a Windows 32-bit top-down DIB.
struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  constexpr std::uint32_t Pixel() const {
    return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | std::uint32_t{b};
  }
  static constexpr Colour FromPixel(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
  }
  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};

}  // namespace tikirama
