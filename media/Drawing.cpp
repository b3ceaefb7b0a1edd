/*
 * Draws into surfaces by writing straight to their pixel buffers, which check no coordinates
 * themselves. Copies and boxes are therefore clipped before the first write, lines are tested
 * pixel by pixel, and text goes to the renderer with the surface's own font. Picture loading reads
 * and decodes the file first and replaces the surface's pixels last.
 */
#include "Drawing.h"

#include <algorithm>
#include <cstdlib>

#include "BmpReader.h"
#include "FileLimits.h"
#include "Geometry.h"
#include "Palette.h"

namespace tikirama {

// Clipping a left or top edge moves both origins by the same amount, so the remaining pixels stay
// aligned: x = -5, sx = 0, w = 64 becomes x = 0, sx = 5, w = 59. The destination clip never raises
// sx + w, so the source bounds still hold after it.
void CopyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  // Clip against the source picture.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  w = std::min(w, src.Width() - sx);
  h = std::min(h, src.Height() - sy);
  // Clip against the destination.
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min(w, dst.Width() - x);
  h = std::min(h, dst.Height() - y);
  if (w <= 0 || h <= 0) return;

  const PixelBuffer& from = src.Pixels();
  PixelBuffer& to = dst.Pixels();
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* in = from.Row(sy + row) + sx;
    std::copy(in, in + w, to.Row(y + row) + x);
  }
}

void PrintText(Surface& dst, const TextRenderer& text, int x, int y, Colour colour, std::string_view utf8) {
  text.Draw(dst.Pixels(), x, y, colour, dst.Font(), utf8);
}

void PrintText(Surface& dst, const TextRenderer& text, int x, int y, int paletteIndex, std::string_view utf8) {
  PrintText(dst, text, x, y, PaletteColor(paletteIndex), utf8);
}

int TextWidth(const Surface& dst, const TextRenderer& text, std::string_view utf8) {
  return text.Width(dst.Font(), utf8);
}

void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, Colour colour) {
  // Bresenham's walk from one end to the other; the game draws only level
  // and upright lines, where it is exact.
  PixelBuffer& pixels = dst.Pixels();
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (int x = x1, y = y1;;) {
    if (x >= 0 && y >= 0 && x < pixels.Width() && y < pixels.Height()) pixels.Set(x, y, colour);
    if (x == x2 && y == y2) break;
    // Both tests below use this one value, taken before either step. From (0, 0) to (3, 0) error
    // stays 3 and dy is 0, so only x advances.
    const int twice = 2 * error;
    if (twice >= dy) { error += dy; x += stepX; }
    if (twice <= dx) { error += dx; y += stepY; }
  }
}

void FillBox(Surface& dst, int x1, int y1, int x2, int y2, Colour colour) {
  PixelBuffer& pixels = dst.Pixels();
  // Corners (2, 5) and (4, 5) give a box 3 wide and 1 high; a box wholly outside becomes empty and
  // the loop is skipped.
  const Rect box = Rect::FromCorners(x1, y1, x2, y2).Intersected({0, 0, pixels.Width(), pixels.Height()});
  for (int y = box.y; y < box.Bottom(); ++y) {
    std::fill(pixels.Row(y) + box.x, pixels.Row(y) + box.Right(), colour.Pixel());
  }
}

std::optional<std::string> LoadBitmap(Surface& dst, const FileStore& files, const std::string& path) {
  if (!files.Exists(path)) return std::string("the file does not exist");
  auto bytes = files.ReadAll(path, MaxPictureFileBytes);
  if (const auto* failure = std::get_if<FileFailure>(&bytes)) return "it cannot be read (" + failure->Reason + ")";
  auto picture = ReadBmp(std::get<std::string>(bytes));
  if (const auto* problem = std::get_if<std::string>(&picture)) return *problem;
  dst.SetPicture(std::move(std::get<PixelBuffer>(picture)));
  return std::nullopt;
}

}  // namespace tikirama
