#pragma once

#include <string>

namespace tikirama {

enum class MenuState { Enabled, Disabled };

// What the rules ask of the main window at fixed points of a play. The window
// implements it; the tests use a recording fake.
class Presentation {
 public:
  virtual ~Presentation() = default;

  // LED displays.
  virtual void ShowMeters() = 0;
  virtual void ShowCredits() = 0;
  virtual void ShowSpinCount() = 0;

  // Payoff panel and statistics.
  virtual void ShowPayAmounts(int wager) = 0;
  virtual void ShowRowAmount(int row, int amount) = 0;
  virtual void ShowStats() = 0;
  virtual void RepaintMachine() = 0;

  // The handle pull and the reel frames of one spin.
  virtual void AnimateSpin() = 0;
  // The jackpot beacon shows picture 0 (dark), 1 or 2 (the lit phases), on screen at once.
  virtual void ShowBeacon(int picture) = 0;

  // Banner: stop and blank it at the start of a play; enable its timer again
  // at the end of a play when "On" is checked; set BannerText for the theme.
  virtual void StopBanner() = 0;
  virtual void RestartBanner() = 0;
  virtual void LoadBannerText() = 0;

  // The bonus caption and the window caption.
  virtual void ShowBonusCaption(const std::string& caption) = 0;
  virtual void HideBonusCaption() = 0;
  virtual void SetCaption(const std::string& caption) = 0;

  // Menus the rules own or read.
  virtual void SetTopMenus(MenuState state) = 0;  // File, Options, Bank and Help
  virtual void CheckGameItem(int theme) = 0;      // New Game submenu
  virtual void CheckBetItem(int index) = 0;       // Bet Amount submenu
  virtual bool AutoSpinChecked() = 0;             // read at the end of every play
};

}  // namespace tikirama
