/*
 * Copy and DrawPayLine each widen one pending rectangle, which Present passes to the host unless
 * it is empty and then clears.
 */
#include "ScreenStage.h"

#include "Drawing.h"

namespace tikirama {

void ScreenStage::Copy(int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  CopyRect(view_.screen, x, y, w, h, src, sx, sy);
  changed_ = changed_.United({x, y, w, h});
}

void ScreenStage::DrawPayLine() { changed_ = changed_.United(tikirama::DrawPayLine(view_)); }

void ScreenStage::Present() {
  if (!changed_.Empty()) host_.Present(changed_);
  changed_ = {};
}

}  // namespace tikirama
