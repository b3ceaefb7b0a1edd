#pragma once

#include <optional>
#include <string>

namespace tikirama {

// The pictures BuildReels composes: the three strip pictures (64 x 1968,
// white), the theme's reel-symbol bitmap and its payoff-table bitmap. The
// media code implements it over the machine's source pictures (Graphics).
class ReelPictures {
 public:
  virtual ~ReelPictures() = default;
  // Whether a picture file is there at all: a theme without a payoff-table
  // bitmap keeps the payoff symbols it has.
  virtual bool PictureExists(const std::string& path) const = 0;
  virtual void ClearStrips() = 0;
  // Loads the reel-symbol bitmap; on failure returns what is wrong (the
  // rules tell the player) and the strips stay empty.
  virtual std::optional<std::string> LoadReelBitmap(const std::string& path) = 0;
  // Loads the payoff-table bitmap; a failure keeps the previous picture.
  virtual void LoadPayBitmap(const std::string& path) = 0;
  // Copies `rows` rows of symbol `code`'s 64 x 64 tile, starting at row
  // `tileRow` of the tile, to row `stripRow` of reel `reel`'s strip picture.
  virtual void CopyTile(int reel, int code, int tileRow, int rows, int stripRow) = 0;
};

}  // namespace tikirama
