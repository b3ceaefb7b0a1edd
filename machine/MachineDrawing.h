#pragma once

#include <string_view>

#include "GameSession.h"
#include "Geometry.h"
#include "Graphics.h"
#include "Surface.h"
#include "TextRenderer.h"

namespace tikirama {

// What the machine's drawing routines draw with: the window's 558 x 524
// surface, the source pictures, the session they show and the front end's
// text renderer. Each routine draws
// into the screen surface and returns the rectangle it changed, so the
// window can put exactly that on the screen at once.
struct MachineView {
  Surface& screen;
  const Graphics& g;
  const GameSession& s;
  const TextRenderer& text;
};

// LED displays.
Rect ShowMeters(MachineView v);     // credits, wager and jackpot, in this order
Rect ShowCredits(MachineView v);
Rect ShowSpinCount(MachineView v);  // sunken frame, then the counter
Rect SunkenFrame(Surface& screen, int x1, int y1, int x2, int y2);

// Payoff panel and statistics.
Rect DrawPayIcons(MachineView v);
Rect ShowPayAmounts(MachineView v, int wager);
Rect ShowRowAmount(MachineView v, int row, int amount);
Rect ShowStats(MachineView v);
void EmbossText(Surface& screen, const TextRenderer& text, int x, int y, int first, int second, int third, std::string_view line);
void ShadowText(Surface& screen, const TextRenderer& text, int x, int y, int first, int second, int third, std::string_view line);

// The red pay line across the reel windows.
Rect DrawPayLine(MachineView v);

// Everything the repaint draws, in its order, over the cabinet picture
// (which this draws first, with the blue background beside it).
Rect RepaintMachine(MachineView v);

}  // namespace tikirama
