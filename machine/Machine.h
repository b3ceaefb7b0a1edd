#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Banner.h"
#include "ClickAreas.h"
#include "FileStore.h"
#include "GameRules.h"
#include "GameSession.h"
#include "Geometry.h"
#include "Graphics.h"
#include "GraphicsReelPictures.h"
#include "KeyCodes.h"
#include "MachineDrawing.h"
#include "MachineHost.h"
#include "MenuBarMarks.h"
#include "PlayGuard.h"
#include "Presentation.h"
#include "SavedGameMenus.h"
#include "Surface.h"
#include "TextRenderer.h"
#include "Timer.h"

namespace tikirama {

inline constexpr int ScreenWidth = 558;
inline constexpr int ScreenHeight = 524;

// The outside world the machine plays with; the running game passes the
// front end's implementations, the tests pass fakes. The sounds read the
// session's sound switch and the Sound menu's marks as they play, so they are
// made for the machine's own session and marks: the machine calls `sounds`
// once, as it is made. `files` holds the game's files beside the program:
// the theme bitmaps and the banner files.
struct MachineServices {
  std::function<SoundEffects&(GameSession&, MenuMarks&)> sounds;
  Clock& clock;
  MessageBoxes& messages;
  RandomSource& random;
  const TextRenderer& text;
  TimerFactory& timers;
  const FileStore& files;
};

// The menu commands that other parts of the program carry out. The machine
// runs them through its play guard when their items are chosen; a command
// left empty does nothing.
struct MachineCommands {
  std::function<void(int)> loadSave;  // 0 "Load ", 1 "Save"
  std::function<void()> bannerText;
  std::function<void()> about;
  std::function<void()> manual;
  std::function<void()> catalog;
  std::function<void()> playHistory;
  std::function<void(MenuId)> sound;  // the Sound submenu's items
  // The machine is closing: the music and the sounds shut down here, before
  // the program ends.
  std::function<void()> closing;
};

// The slot machine as its window shows it, whatever the toolkit: it owns the
// one game session and the rules that play it, draws everything into its
// 558 x 524 picture, keeps the menu bar's marks, takes the player's clicks,
// keys and menu choices, and is the screen side of everything the rules
// present. A front end shows the picture through MachineHost and forwards
// its events here; every event that may reach a waiting rule passes the one
// play guard, so closing the machine in the middle of a play is safe.
class Machine : public Presentation, public SavedGameMenus {
 public:
  // `session` comes with the start-up defaults; `graphics` holds the source
  // pictures, which outlive the machine.
  Machine(GameSession session, Graphics& graphics, MachineServices services);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The window's load, once the front end is ready to show: `host` hears
  // every menu mark, then the first game, the resting reels, the first paint
  // and the banner's timer follow. The machine calls its host from here on
  // until Unload, never before.
  void Load(MachineHost& host);
  // The host is going away before the machine: nothing is shown or marked
  // on it any more. The window's destructor calls this, and the running
  // game's.
  void Unload();
  void SetCommands(MachineCommands commands) { commands_ = std::move(commands); }
  MachineCommands& Commands() { return commands_; }

  // The player's input. A click is a press and a release of the left
  // button in the same click area; a press or release of another button in
  // between cancels it. A pixel outside both click areas does nothing.
  void Press(Point at, MouseButton button);
  void Release(Point at, MouseButton button);
  // A whole click at one pixel, as a press and a release there.
  void Click(Point at);
  // A key in the machine's window, by its neutral code (KeyCodes.h); returns
  // whether the machine consumed it. Enter spins and B or the right logo key
  // inserts a coin, with or without modifiers and also on auto-repeat (spin
  // and coin act only while the machine is ready); F1 opens the manual.
  bool KeyDown(KeyPress key);
  // A key in another window of the program (a dialog, an open menu, the
  // manual): only F1 means something there.
  bool KeyDownInOtherWindow(KeyPress key);
  // A menu item was chosen. Items of a locked or disabled menu do nothing.
  void Choose(MenuId id);
  // A menu is about to open: opening File greys Change Game for the game
  // being played.
  void MenuOpening(MenuId menu);
  // File > Quit or the window's close box: shuts the sound down and ends the
  // program, at once or, during a play, as soon as the play has unwound.
  void Close();
  bool Closed() const { return guard_.Closed(); }

  // The commands a loaded game replays as if the player had chosen them,
  // and the reel rebuild that ends a load (SavedGameMenus).
  void SelectBetAmount(int index) override { rules_.SelectBetAmount(index); }
  void SelectDigitColour(int index) override;
  void SelectSpinSpeed(int index) override;
  void BuildReels() override { rules_.BuildReels(); }

  // Runs a command of another part of the program that may reach a waiting
  // rule, through the play guard.
  void RunGuarded(const std::function<void()>& command) { guard_.Run(command); }

  GameSession& Session() { return session_; }
  GameRules& Rules() { return rules_; }
  Graphics& Pictures() { return graphics_; }
  MenuBarMarks& Marks() { return marks_; }
  Surface& Screen() { return screen_; }
  Banner& TheBanner() { return *banner_; }
  bool Minimized() const { return host_ && host_->Minimized(); }

  // Presentation.
  void ShowMeters() override;
  void ShowCredits() override;
  void ShowSpinCount() override;
  void ShowPayAmounts(int wager) override;
  void ShowRowAmount(int row, int amount) override;
  void ShowStats() override;
  void RepaintMachine() override;
  void AnimateSpin() override;
  void ShowBeacon(int picture) override;
  void StopBanner() override;
  void RestartBanner() override;
  void LoadBannerText() override;
  void ShowBonusCaption(const std::string& caption) override;
  void HideBonusCaption() override;
  void SetCaption(const std::string& caption) override;
  void SetTopMenus(MenuState state) override;
  void CheckGameItem(int theme) override;
  void CheckBetItem(int index) override;
  bool AutoSpinChecked() override;

 private:
  void PlayFromArea(ClickArea area);
  bool HelpKey(KeyPress key);
  void Dispatch(MenuId id);
  void Failed(const std::string& what);
  void DrawBeacon();
  void Present(Rect changed);
  MachineView View() { return {screen_, graphics_, session_, text_}; }

  GameSession session_;
  Graphics& graphics_;
  MachineHost* host_ = nullptr;  // the front end, from the load on
  MenuBarMarks marks_;
  SoundEffects& sounds_;
  MessageBoxes& messages_;
  const TextRenderer& text_;
  Surface screen_;
  PlayGuard guard_;
  GraphicsReelPictures reelPictures_;
  GameRules rules_;
  std::unique_ptr<Banner> banner_;
  MachineCommands commands_;
  int beaconPicture_ = 0;  // 0 dark, 1 and 2 the lit phases
  std::optional<ClickArea> pressedArea_;  // where the left button went down
};

}  // namespace tikirama
