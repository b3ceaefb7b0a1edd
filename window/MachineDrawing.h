#pragma once

#include <QRect>
#include <string_view>

#include "GameSession.h"
#include "Graphics.h"
#include "Surface.h"

namespace tikirama {

// What the machine's drawing routines draw with: the window's 558 x 524
// surface, the picture holder and the session they show. Each routine draws
// into the screen surface and returns the rectangle it changed, so the
// window can put exactly that on the screen at once.
struct MachineView {
  Surface& screen;
  const Graphics& g;
  const GameSession& s;
};

// LED displays.
QRect ShowMeters(MachineView v);     // credits, wager and jackpot, in this order
QRect ShowCredits(MachineView v);
QRect ShowSpinCount(MachineView v);  // sunken frame, then the counter
QRect SunkenFrame(Surface& screen, int x1, int y1, int x2, int y2);

// Payoff panel and statistics.
QRect DrawPayIcons(MachineView v);
QRect ShowPayAmounts(MachineView v, int wager);
QRect ShowRowAmount(MachineView v, int row, int amount);
QRect ShowStats(MachineView v);
void EmbossText(Surface& screen, int x, int y, int first, int second, int third, std::string_view text);
void ShadowText(Surface& screen, int x, int y, int first, int second, int third, std::string_view text);

// The red pay line across the reel windows.
QRect DrawPayLine(MachineView v);

// Everything the repaint draws, in its order, over the cabinet picture
// (which this draws first, with the blue background beside it).
QRect RepaintMachine(MachineView v);

}  // namespace tikirama
