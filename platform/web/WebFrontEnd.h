#pragma once

#include <memory>

#include "BrowserClock.h"
#include "BrowserDialogs.h"
#include "BrowserFileStore.h"
#include "BrowserSoundOutput.h"
#include "BrowserTimers.h"
#include "CanvasTextRenderer.h"
#include "MachineHost.h"
#include "OwnSynthesizer.h"
#include "RunningGame.h"

namespace tikirama::web {

// The browser side of the game: it makes the clock, the timers, the files,
// the sound output, the synthesizer and the dialogs, hands them to the
// running game, builds the page's menu bar from the menu table and passes
// the page's events to the machine. It decides nothing about the game.
class WebFrontEnd : public MachineHost {
 public:
  WebFrontEnd();
  ~WebFrontEnd() override;

  // Loads the machine and hands it the page's events until the player
  // quits.
  void Run();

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
  Machine& TheMachine() { return game_->TheMachine(); }
  void Dispatch(const BrowserEvent& event);
  void UploadSave(const std::string& bytes);
  void FeedSound();

  BrowserTimers timers_;
  BrowserClock clock_;
  BrowserDialogs dialogs_;
  BrowserFileStore files_;
  CanvasTextRenderer text_;
  OwnSynthesizer synthesizer_;
  BrowserSoundOutput* output_ = nullptr;  // owned by the running game's sounds
  std::unique_ptr<RunningGame> game_;
  bool ended_ = false;
};

}  // namespace tikirama::web
