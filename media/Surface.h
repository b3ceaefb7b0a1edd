#pragma once

#include <utility>

#include "Colour.h"
#include "FontStyle.h"
#include "PixelBuffer.h"

namespace tikirama {

// An off-screen picture with a persistent image: what is loaded or drawn into
// it stays until it is cleared or replaced, so it can serve as the source of
// rectangle copies. It also carries the font state that text printed into it
// uses.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Colour background = White)
      : pixels_(width, height, background), background_(background) {}

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  Colour Background() const { return background_; }

  // Gives the surface a new size; the contents become the background colour.
  void Resize(int width, int height) { pixels_ = PixelBuffer(width, height, background_); }
  // Empties the surface to its background colour.
  void Clear() { pixels_.Fill(background_); }
  // Replaces the picture, taking its size (a surface that resizes to its picture).
  void SetPicture(PixelBuffer picture) { pixels_ = std::move(picture); }

  FontStyle& Font() { return font_; }
  const FontStyle& Font() const { return font_; }

  PixelBuffer& Pixels() { return pixels_; }
  const PixelBuffer& Pixels() const { return pixels_; }

 private:
  PixelBuffer pixels_;
  Colour background_ = White;
  FontStyle font_;
};

}  // namespace tikirama
