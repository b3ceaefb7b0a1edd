#pragma once

#include <memory>
#include <optional>

#include "BrowserClock.h"
#include "BrowserDialogs.h"
#include "BrowserFileStore.h"
#include "BrowserSoundOutput.h"
#include "BrowserTimers.h"
#include "CanvasTextRenderer.h"
#include "ClickAreas.h"
#include "Graphics.h"
#include "Machine.h"
#include "MachineHost.h"
#include "MusicPlayer.h"
#include "OwnSynthesizer.h"
#include "RandomSource.h"
#include "SampledSequencer.h"
#include "SavedGames.h"
#include "SoundSystem.h"

namespace tikirama::web {

// The browser side of the game: it makes the clock, the timers, the files,
// the sound output, the synthesizer and the dialogs, hands them to the
// machine, builds the page's menu bar from the menu table and passes the
// page's events on. It decides nothing about the game.
class WebFrontEnd : public MachineHost {
 public:
  WebFrontEnd();
  ~WebFrontEnd() override;

  // Loads the machine and hands it the page's events until the page closes
  // or the player quits.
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
  void Dispatch(const BrowserEvent& event);
  void Released(Point at);
  void UploadSave(const std::string& bytes);
  void FeedSound();

  BrowserTimers timers_;
  BrowserClock clock_;
  BrowserDialogs dialogs_;
  BrowserFileStore files_;
  CanvasTextRenderer text_;
  std::unique_ptr<RandomSource> random_;
  Graphics graphics_;
  OwnSynthesizer synthesizer_;
  SampledSequencer sequencer_;
  BrowserSoundOutput* output_ = nullptr;  // owned by the sound system
  std::optional<SoundSystem> sound_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<SavedGames> savedGames_;
  std::unique_ptr<MusicPlayer> music_;
  std::optional<std::optional<ClickArea>> pressed_;  // the area a press began in
  bool ended_ = false;
};

}  // namespace tikirama::web
