#pragma once

#include <memory>
#include <optional>

#include "FrontEnd.h"
#include "Graphics.h"
#include "Machine.h"
#include "MachineHost.h"
#include "MusicPlayer.h"
#include "PlayHistory.h"
#include "SavedGames.h"
#include "SequencerDevice.h"
#include "SoundSystem.h"

namespace tikirama {

// The running game between the machine and a front end: it makes the
// session with its start values, the pictures, the sounds and the Sound
// menu, the music player, the saved games and banner files, and hands the
// machine its commands (load and save, banner text, about, manual, catalog,
// play history, the Sound menu, closing); the play history hears every play. A front end makes one from its primitives,
// builds its window around TheMachine() and calls Start once that window
// can show; from then on it forwards the player's input to the machine and
// shows what the machine presents:
//
//   RunningGame game(FrontEnd{...});
//   Window window(game.TheMachine());    // a MachineHost
//   game.Start(window);
//   ... run the event loop ...
//
// The machine takes the mouse as Press and Release at a picture pixel; the
// keys as KeyDown in the machine's window and KeyDownInOtherWindow in every
// other window of the program (KeyCodes.h); the menus as Choose and
// MenuOpening; the close box as Close. It answers through the host: the
// pictures to show, the caption, the menu marks, StopWaiting for a pause
// of the front end's clock that lets events in, and EndProgram, which ends
// the event loop.
class RunningGame {
 public:
  explicit RunningGame(FrontEnd frontEnd);
  ~RunningGame();
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;

  // Loads the machine onto its window: the menus hear every mark, the first
  // game is drawn and the banner starts.
  void Start(MachineHost& host);

  Machine& TheMachine() { return machine_; }
  Graphics& Pictures() { return graphics_; }
  SoundSystem& Sound() { return *sound_; }
  SavedGames& Saves() { return savedGames_; }

  // Help > Manual, also for F1 in a front end's own dialogs.
  void OpenManual();

 private:
  SoundEffects& MakeSounds(GameSession& session, MenuMarks& marks);

  FrontEnd frontEnd_;
  std::unique_ptr<RandomSource> ownRandom_;
  RandomSource& random_;
  Graphics graphics_;
  // Set while the sequencer is made, so declared before it.
  SampleSource* mixedMusic_ = nullptr;
  // The music's sequencer is pulled by the sound output's thread when the
  // synthesizer renders in the mix, so it is made before the sounds and
  // outlives them.
  std::unique_ptr<SequencerDevice> sequencer_;
  std::optional<SoundSystem> sound_;
  Machine machine_;
  MusicPlayer music_;
  SavedGames savedGames_;
  std::unique_ptr<WallClock> ownWallClock_;
  PlayHistory history_;
};

}  // namespace tikirama
