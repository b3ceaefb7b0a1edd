#pragma once

#include <string>

#include "Colour.h"
#include "Geometry.h"
#include "MenuBarMarks.h"

namespace tikirama {

// Where the bonus caption shows: over the right-hand column of the machine,
// in bold letters of this height and colour, centred and wrapped from the
// top of this rectangle, with the picture showing between the letters.
inline constexpr Rect BonusCaptionArea{450, 136, 97, 89};
inline constexpr int BonusCaptionPixelHeight = 18;
inline constexpr Colour BonusCaptionColour{255, 255, 0};

// What the machine asks of the front end that shows it: one window with the
// machine's 558 x 524 picture as its client area, a caption and the menu bar
// built from the menu table. The front end implements it; the machine calls
// it from its load on, never before.
class MachineHost : public MenuBarListener {
 public:
  // Puts `area` of the machine's picture on the screen now, without waiting
  // for the event loop: a play lets events in only at a few points.
  virtual void Present(Rect area) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The bonus caption over the picture at BonusCaptionArea, on the screen at
  // once; hiding it uncovers the picture beneath.
  virtual void ShowBonusCaption(const std::string& text) = 0;
  virtual void HideBonusCaption() = 0;
  virtual bool Minimized() const = 0;
  // The player closed the machine while a play runs: a wait of the front
  // end's clock that lets events in should return now, so the play unwinds.
  virtual void StopWaiting() = 0;
  // Closes the window if it is still open and ends the program. Called once.
  virtual void EndProgram() = 0;
};

}  // namespace tikirama
