/*
 * Collects the rectangles drawn during an animation step into one region, which Present shows and
 * then empties for the next step.
 */
#include "ScreenStage.h"

#include "Drawing.h"
#include "QtPictures.h"

namespace tikirama {

void ScreenStage::Copy(int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  CopyRect(view_.screen, x, y, w, h, src, sx, sy);
  changed_ += QRect(x, y, w, h);
}

void ScreenStage::DrawPayLine() { changed_ += ToQRect(tikirama::DrawPayLine(view_)); }

void ScreenStage::Present() {
  screen_.Show(changed_);
  changed_ = QRegion();
}

}  // namespace tikirama
