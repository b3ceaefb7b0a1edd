#pragma once

#include <QSize>
#include <functional>
#include <vector>

namespace tikirama::bench {

// The floor this machine and its X server set under every frame: a plain
// widget of the machine's size repainted with a picture by a precise Qt
// timer every `intervalMs`, each repaint shown as the window benchmark shows
// a step (`shown` returns once the X server has it). Returns how late each
// of `steps` repaints was on the screen against its due time, counted in
// whole intervals from the timer's start. A busy machine makes the floor
// late as it makes the game late.
std::vector<double> FloorLatenessMs(QSize size, int intervalMs, int steps, const std::function<void()>& shown);

}  // namespace tikirama::bench
