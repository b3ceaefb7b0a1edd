/*
 * Resolves a picture control to pixels, trying the control's own pixels first and then a tile cut
 * from its sheet. Each failed check returns an empty optional.
 */
#include "DialogPicture.h"

#include <algorithm>

#include "BmpReader.h"
#include "FileLimits.h"
#include "TileAddress.h"

namespace tikirama {

std::optional<PixelBuffer> DialogPicture(const DialogControl& control, const FileStore& files) {
  if (control.kind == DialogControl::Kind::Picture && control.pixels) return control.pixels;
  if (control.kind != DialogControl::Kind::Picture || control.picture.empty()) return std::nullopt;
  const auto bytes = files.ReadAll(control.picture, MaxPictureFileBytes);
  if (!std::holds_alternative<std::string>(bytes)) return std::nullopt;
  const auto sheet = ReadBmp(std::get<std::string>(bytes));
  if (!std::holds_alternative<PixelBuffer>(sheet)) return std::nullopt;
  const PixelBuffer& pixels = std::get<PixelBuffer>(sheet);
  const TileRect wild = TileAddress(0, PayTile);
  // Without this test the copy below would read outside a sheet smaller than the tile's far
  // corner.
  if (pixels.Width() < wild.x + wild.size || pixels.Height() < wild.y + wild.size) return std::nullopt;
  PixelBuffer tile(wild.size, wild.size, Black);
  for (int y = 0; y < wild.size; ++y) {
    // Copied row by row, because the tile covers only part of each sheet row.
    std::copy(pixels.Row(wild.y + y) + wild.x, pixels.Row(wild.y + y) + wild.x + wild.size, tile.Row(y));
  }
  return tile;
}

}  // namespace tikirama
