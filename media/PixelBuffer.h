#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Colour.h"

namespace tikirama {

// A picture's pixels: top-down rows of 32-bit pixels (0xFFRRGGBB, see Colour)
// with no padding, so a row is Width() * 4 bytes. Each front end wraps this
// memory as it is (a Qt RGB32 image, a Windows top-down DIB) without copying.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, Colour fill)
      : width_(width > 0 ? width : 0),
        height_(height > 0 ? height : 0),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill.Pixel()) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerLine() const { return width_ * 4; }
  bool Empty() const { return pixels_.empty(); }

  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
  const std::uint32_t* Row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  std::uint32_t* Data() { return pixels_.data(); }
  const std::uint32_t* Data() const { return pixels_.data(); }

  std::uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, Colour c) { Row(y)[x] = c.Pixel(); }
  void Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c.Pixel()); }

  friend bool operator==(const PixelBuffer&, const PixelBuffer&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tikirama
