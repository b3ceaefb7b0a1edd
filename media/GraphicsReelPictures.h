#pragma once

#include "FileStore.h"
#include "Graphics.h"
#include "ReelPictures.h"

namespace tikirama {

// BuildReels' view of the source pictures: the strips, ReelBitmap and PayBitmap,
// with the theme bitmaps read through the file store.
class GraphicsReelPictures : public ReelPictures {
 public:
  GraphicsReelPictures(Graphics& graphics, const FileStore& files) : g_(graphics), files_(files) {}
  bool PictureExists(const std::string& path) const override { return files_.Exists(path); }
  void ClearStrips() override;
  std::optional<std::string> LoadReelBitmap(const std::string& path) override;
  void LoadPayBitmap(const std::string& path) override;
  void CopyTile(int reel, int code, int tileRow, int rows, int stripRow) override;

 private:
  Graphics& g_;
  const FileStore& files_;
  bool reelBitmapLoaded_ = false;
};

}  // namespace tikirama
