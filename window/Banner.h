#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "GameSession.h"
#include "Graphics.h"
#include "Surface.h"

namespace tikirama {

enum class BannerSwitch { On, Off };

// The scrolling banner in its 280 x 20 strip at (42, 222) of the machine.
// Its timer Timer1 also runs the opening jackpot show once, at the first tick
// after the window has loaded (or, if the banner was switched off before,
// at the first tick after it is switched on again).
class Banner : public QObject {
  Q_OBJECT

 public:
  // `jackpotShow` runs the beacon-and-siren show; `showOnScreen` puts a
  // rectangle of `screen` that has just changed onto the window at once.
  Banner(GameSession& session, Graphics& graphics, Surface& screen, std::function<void()> jackpotShow,
         std::function<void(QRect)> showOnScreen, QObject* parent = nullptr);

  // The main window's load: arms the opening show and starts the timer, whose
  // first tick comes 1500 ms later, if the banner is on.
  void ArmAtLoad();

  // Fills the "Banner" submenu with "On" (mnuBanner(0), checked while the
  // banner is on) and "Off" (mnuBanner(1)).
  void AddMenuItems(QMenu& junk12);

  // One banner tick: the opening show if it is due, the picture rebuilt if
  // the text changed, then the strip moved 10 pixels to the left.
  void Timer1_Timer();

  // Sizes the picture to the text, tiles it with the cabinet's background
  // and prints the text in the face colour over its shadow.
  void BuildBanner(Surface& picture, int face, int shadow, const std::string& text);

  // Stops the banner and paints its strip over with the background tile.
  void StopBanner();

  // The end of a play: the banner goes on scrolling if it is on.
  void RestartBanner();

  // "On" (0) or "Off" (1) from the Banner submenu.
  void mnuBanner_Click(int Index);

  // BannerText for the current theme: its banner file, or a welcome.
  void LoadBannerText();

  BannerSwitch Switch() const { return switch_; }

  QTimer Timer1;
  int BannerOffset = 0;  // scroll position in the banner picture, kept through pauses and new texts
  int FirstTick = 0;     // 1 until the first tick has run the opening show

 private:
  void ShowCheckMarks();
  GameSession& s_;
  Graphics& g_;
  Surface& screen_;
  std::function<void()> jackpotShow_;
  std::function<void(QRect)> showOnScreen_;
  BannerSwitch switch_ = BannerSwitch::On;
  std::array<QPointer<QAction>, 2> mnuBanner_;
  bool ticking_ = false;
};

}  // namespace tikirama
