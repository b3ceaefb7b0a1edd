#pragma once

#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "Banner.h"
#include "FileStore.h"
#include "GameRules.h"
#include "GameSession.h"
#include "Graphics.h"
#include "GraphicsReelPictures.h"
#include "MachineDrawing.h"
#include "MachineScreen.h"
#include "Presentation.h"
#include "QtTextRenderer.h"
#include "QtTimer.h"
#include "SlotsMenus.h"

namespace tikirama {

// The outside world the main window plays with; the start-up passes the Qt
// implementations, the tests pass fakes. The sounds read the session's sound
// switch as they play, so they are made for the window's own session: the
// window calls `sounds` once, before its load.
struct SlotsServices {
  std::function<SoundEffects&(GameSession&)> sounds;
  Clock& clock;
  MessageBoxes& messages;
  RandomSource& random;
  // The game's files beside the program: the theme bitmaps and the banner
  // files.
  const FileStore& files;
};

// The main window: the slot machine itself. It owns the one game session and
// the rules that play it, shows the machine in its client area, takes the
// player's clicks and keys, carries the whole menu bar, and is the screen side
// of everything the rules present. Constructing it runs the window's load; the
// start-up then shows it, and closing it ends the program.
class Slots : public QMainWindow, public Presentation {
  Q_OBJECT

 public:
  // `session` comes with the start-up defaults; `graphics` is the picture
  // holder, which outlives the window.
  Slots(GameSession session, Graphics& graphics, SlotsServices services);

  GameSession& Session() { return session_; }
  GameRules& Rules() { return rules_; }
  Graphics& Pictures() { return graphics_; }
  SlotsMenus& Menus() { return menus_; }
  MachineScreen& Screen() { return *screen_; }
  Banner& TheBanner() { return *banner_; }
  // Options > Sound, created empty; the sound code fills it at start-up.
  QMenu* SoundMenu() { return menus_.junk9; }

  // The bonus caption over the right-hand column.
  QLabel* Label2;

  // Input handlers. Label1_Click(0) pulls the handle, Label1_Click(1) inserts
  // a coin; Form_KeyDown takes Windows key codes and clears an Enter it used.
  void Label1_Click(int Index);
  void Form_KeyDown(int& KeyCode, Qt::KeyboardModifiers Shift);

  // Menu handlers that other parts of the program call as well (loading a
  // saved game restores the digit colour and the spin speed through them).
  void menu0_Click();  // the File menu opens
  void mnuDigits_Click(int Index);
  void mnuSpeed_Click(int Index);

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

  // Called when the window closes, before the program ends: the music player
  // stops its timer and closes its devices here.
  std::function<void()> Closing;
  // Called when the player closes the window while a play runs, so that the
  // clock stops waiting and the play is abandoned at its next event point.
  std::function<void()> CloseDuringPlay;

 signals:
  // The commands that other parts of the program carry out.
  void LoadSaveChosen(int index);  // 0 load, 1 save
  void BannerTextChosen();
  void AboutChosen();
  void ManualChosen();
  void CatalogChosen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void ConnectMenus();
  void CenterOnScreen();
  void DrawBeacon();
  MachineView View() { return {screen_->Picture(), graphics_, session_, textRenderer_}; }

  GameSession session_;
  Graphics& graphics_;
  SoundEffects& sounds_;
  Clock& clock_;
  QtTextRenderer textRenderer_;
  QtTimerFactory timers_;
  GraphicsReelPictures reelPictures_;
  GameRules rules_;
  MachineScreen* screen_;
  SlotsMenus menus_;
  SlotsMenuMarks menuMarks_;
  std::unique_ptr<Banner> banner_;
  int beaconPicture_ = 0;  // the picture Image1 shows: 0 dark, 1 and 2 lit
  int playsRunning_ = 0;   // plays started by an input handler and not yet ended
  bool closedDuringPlay_ = false;
};

}  // namespace tikirama
