#pragma once

#include <windows.h>

#include <memory>

#include "GdiTextRenderer.h"
#include "LateDeviceOutput.h"
#include "MachineHost.h"
#include "MainWindow.h"
#include "MenuBar.h"
#include "MessageLoopClock.h"
#include "MidiOutPort.h"
#include "RunningGame.h"
#include "WarningBoxes.h"
#include "WindowTimers.h"
#include "WindowsDialogs.h"
#include "WindowsFileStore.h"

namespace tikirama::win32 {

// The Windows side of the game: it hands the running game the clock, the
// timers, the files, the text renderer, the warnings, the dialogs, the wave
// output and the MIDI device, makes the window with its menus around the
// machine, and passes the window's events on. It decides nothing about the
// game.
class MachineFrontEnd : public WindowEvents, public MachineHost {
 public:
  explicit MachineFrontEnd(HINSTANCE instance);
  ~MachineFrontEnd() override;

  // Shows the window and runs the message loop until the program ends; the
  // program's exit code.
  int Run(int showCommand);

  // WindowEvents.
  void Pressed(Point machine) override;
  void Released(Point machine) override;
  bool KeyDown(KeyPress key) override;
  void Command(int commandId) override;
  void MenuOpening(HMENU menu) override;
  void CloseRequested() override;

  // MachineHost.
  void Present(Rect area) override;
  void SetCaption(const std::string& caption) override;
  void ShowBonusCaption(const std::string& text) override;
  void HideBonusCaption() override;
  bool Minimized() const override;
  void StopWaiting() override;
  void EndProgram() override;
  void CheckChanged(MenuId id, bool checked) override;
  void EnabledChanged(MenuId id, bool enabled) override;

 private:
  // Runs one input of the player through the machine with the fine timer
  // resolution, which the animation's steps need and an idle machine does not.
  template <typename Input>
  void Play(Input input);
  Machine& TheMachine() { return game_->TheMachine(); }

  MessageLoopClock clock_;
  WarningBoxes warnings_;
  WindowsFileStore files_;
  WindowsDialogs dialogs_;
  GdiTextRenderer text_;
  WindowTimers timers_;
  MidiOutPort midi_;
  MenuBar menus_;
  std::unique_ptr<RunningGame> game_;
  LateDeviceOutput* sound_ = nullptr;  // the game owns it
  std::unique_ptr<MainWindow> window_;
  bool ended_ = false;
};

}  // namespace tikirama::win32
