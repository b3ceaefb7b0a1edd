#include "Drawing.h"
#include "MachineDrawing.h"
#include "Palette.h"

namespace tikirama {

Rect DrawPayLine(MachineView v) {
  // The line runs through the middle of the reel windows, a little beyond
  // the first and the last one.
  const int y = v.s.ReelOriginY + 66;
  const int left = v.s.ReelOriginX - 18;
  const int right = v.s.ReelOriginX + 275;
  DrawLine(v.screen, left, y, right, y, PaletteColor(12));
  return Rect::FromCorners(left, y, right, y);
}

}  // namespace tikirama
