#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ReelPictures.h"

namespace tikirama::fakes {

// Keeps what BuildReels asked of the strip pictures. Set `reelBitmapError`
// to make the reel-symbol bitmap fail to load; only the pictures in
// `existing` are there.
class RecordingReelPictures final : public ReelPictures {
 public:
  struct Tile {
    int reel;
    int code;
    int tileRow;
    int rows;
    int stripRow;
    bool operator==(const Tile&) const = default;
  };

  bool PictureExists(const std::string& path) const override { return existing.contains(path); }
  void ClearStrips() override {
    ++clears;
    tiles.clear();
  }
  std::optional<std::string> LoadReelBitmap(const std::string& path) override {
    reelBitmaps.push_back(path);
    return reelBitmapError;
  }
  void LoadPayBitmap(const std::string& path) override { payBitmaps.push_back(path); }
  void CopyTile(int reel, int code, int tileRow, int rows, int stripRow) override {
    tiles.push_back({reel, code, tileRow, rows, stripRow});
  }

  // The tiles copied to one reel since the strips were last cleared.
  std::vector<Tile> TilesOf(int reel) const {
    std::vector<Tile> picked;
    for (const Tile& tile : tiles) {
      if (tile.reel == reel) picked.push_back(tile);
    }
    return picked;
  }

  int clears = 0;
  std::vector<std::string> reelBitmaps;
  std::vector<std::string> payBitmaps;
  std::vector<Tile> tiles;
  std::optional<std::string> reelBitmapError;
  std::set<std::string> existing;
};

}  // namespace tikirama::fakes
