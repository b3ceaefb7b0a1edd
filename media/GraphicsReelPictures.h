#pragma once

#include "Graphics.h"
#include "ReelPictures.h"

namespace tikirama {

// BuildReels' view of the picture holder: the strips, Picture2 and Picture3.
class GraphicsReelPictures : public ReelPictures {
 public:
  explicit GraphicsReelPictures(Graphics& graphics) : g_(graphics) {}
  void ClearStrips() override;
  std::optional<std::string> LoadReelBitmap(const std::string& path) override;
  void LoadPayBitmap(const std::string& path) override;
  void CopyTile(int reel, int code, int tileRow, int rows, int stripRow) override;

 private:
  Graphics& g_;
  bool reelBitmapLoaded_ = false;
};

}  // namespace tikirama
