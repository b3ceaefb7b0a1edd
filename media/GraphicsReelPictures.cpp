#include "GraphicsReelPictures.h"

#include <utility>

#include "Drawing.h"
#include "TileAddress.h"

namespace tikirama {

void GraphicsReelPictures::ClearStrips() {
  for (auto& strip : g_.ReelStrips) strip.Clear();
}

std::optional<std::string> GraphicsReelPictures::LoadReelBitmap(const std::string& path) {
  auto error = LoadBitmap(g_.ReelBitmap, files_, path);
  reelBitmapLoaded_ = !error;
  if (!error && (g_.ReelBitmap.Width() < 3 * ReelTile || g_.ReelBitmap.Height() < 3 * ReelTile)) {
    reelBitmapLoaded_ = false;
    return "the picture is " + std::to_string(g_.ReelBitmap.Width()) + " x " +
           std::to_string(g_.ReelBitmap.Height()) + " pixels; it must be at least 192 x 192";
  }
  return error;
}

void GraphicsReelPictures::LoadPayBitmap(const std::string& path) {
  // A payoff-table picture that cannot be read keeps the previous one (or,
  // before the first, none), so the panel never shows blank squares.
  Surface picture;
  if (!LoadBitmap(picture, files_, path)) g_.PayBitmap = std::move(picture);
}

void GraphicsReelPictures::CopyTile(int reel, int code, int tileRow, int rows, int stripRow) {
  if (!reelBitmapLoaded_) return;  // the strips stay empty
  const TileRect tile = TileAddress(code, ReelTile);
  CopyRect(g_.ReelStrips[static_cast<std::size_t>(reel)], 0, stripRow, ReelTile, rows, g_.ReelBitmap,
           tile.x, tile.y + tileRow);
}

}  // namespace tikirama
