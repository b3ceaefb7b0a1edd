#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameSession.h"
#include "Geometry.h"
#include "Graphics.h"
#include "MenuItems.h"
#include "Surface.h"
#include "TextRenderer.h"
#include "Timer.h"

namespace tikirama {

enum class BannerSwitch { On, Off };

// What the banner works with besides the pictures.
struct BannerServices {
  const TextRenderer& text;
  TimerFactory& timers;
  // The check marks of the Banner submenu: MenuItem::Banner 0 "On", 1 "Off".
  MenuMarks& menus;
  // The text of the current theme's banner file, or nothing when the file is
  // missing or cannot be read.
  std::function<std::optional<std::string>(const GameSession&)> readBannerFile;
  // Runs the beacon-and-siren show.
  std::function<void()> jackpotShow;
  // Puts a rectangle of the screen that has just changed onto the window at once.
  std::function<void(Rect)> showOnScreen;
};

// The scrolling banner in its 280 x 20 strip at (42, 222) of the machine.
// Its timer, the banner timer, also runs the opening jackpot show once, at
// the first tick after the window has loaded (or, if the banner was switched
// off before, at the first tick after it is switched on again).
class Banner {
 public:
  // Shows the switch's check mark in the Banner submenu at once.
  Banner(GameSession& session, Graphics& graphics, Surface& screen, BannerServices services);

  // The main window's load: arms the opening show and starts the timer, whose
  // first tick comes 1500 ms later, if the banner is on.
  void ArmAtLoad();

  // One tick of the banner timer: the opening show if it is due, the picture
  // rebuilt if the text changed, then the strip moved 10 pixels to the left.
  void Tick();

  // Sizes the picture to the text, tiles it with the cabinet's background
  // and prints the text in the face colour over its shadow.
  void BuildBanner(Surface& picture, int face, int shadow, const std::string& text);

  // Stops the banner and paints its strip over with the background tile.
  void StopBanner();

  // The end of a play: the banner goes on scrolling if it is on.
  void RestartBanner();

  // "On" (0) or "Off" (1) chosen from the Banner submenu.
  void SwitchChosen(int index);

  // BannerText for the current theme: its banner file, or a welcome.
  void LoadBannerText();

  BannerSwitch Switch() const { return switch_; }

  int BannerOffset = 0;    // scroll position in the banner picture, kept through pauses and new texts
  bool FirstTick = false;  // true until the first tick has run the opening show

 private:
  void StartTimer();
  void ShowCheckMarks();

  GameSession& s_;
  Graphics& g_;
  Surface& screen_;
  BannerServices services_;
  std::unique_ptr<Timer> timer_;
  int intervalMs_;
  BannerSwitch switch_ = BannerSwitch::On;
  bool ticking_ = false;
};

}  // namespace tikirama
