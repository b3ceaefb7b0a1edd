#pragma once

#include <algorithm>

#include "Geometry.h"

namespace tikirama::win32 {

// The machine is drawn in its own pixels, 558 x 524. On a screen with more
// dots per inch the window shows every machine pixel as a square of a whole
// number of screen pixels, so the picture stays sharp; a click maps back to
// the machine pixel under it.
inline constexpr int MachineWidth = 558;
inline constexpr int MachineHeight = 524;
inline constexpr int StandardDpi = 96;

// The largest whole factor not above the screen's own (dpi / 96) whose
// client area, with `frameWidth` x `frameHeight` of frame and menu bar
// around it, still fits into the work area. Never below 1.
constexpr int WholeScale(int dpi, int workWidth, int workHeight, int frameWidth, int frameHeight) {
  int scale = std::max(1, dpi / StandardDpi);
  while (scale > 1 && (MachineWidth * scale + frameWidth > workWidth || MachineHeight * scale + frameHeight > workHeight)) {
    --scale;
  }
  return scale;
}

// The machine pixel under a client-area pixel; a point left of or above the
// machine rounds down, so it stays outside.
constexpr Point MachinePoint(Point client, int scale) {
  const auto down = [scale](int v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
  return {down(client.x), down(client.y)};
}

// The client-area pixels that show a rectangle of the machine.
constexpr Rect ClientRect(const Rect& machine, int scale) {
  return {machine.x * scale, machine.y * scale, machine.w * scale, machine.h * scale};
}

// Where a window of `width` x `height` stands centred on the work area,
// kept inside it when it is the larger one (its caption stays reachable).
constexpr Point CentredOn(const Rect& work, int width, int height) {
  return {work.x + std::max(0, (work.w - width) / 2), work.y + std::max(0, (work.h - height) / 2)};
}

}  // namespace tikirama::win32
