#pragma once

#include <functional>
#include <memory>

#include "FileStore.h"
#include "GameSession.h"
#include "MenuItems.h"
#include "Mixer.h"
#include "MusicSwitch.h"
#include "RandomSource.h"
#include "SampleSource.h"
#include "SoundBoard.h"
#include "SoundChannel.h"
#include "SoundMenu.h"
#include "SoundOutput.h"
#include "SoundWait.h"

namespace tikirama {

// What the mix is actually played on.
enum class OutputKind { Device, Silent, Closed };

// Everything the game hears, made once at start-up before the main window
// (which is when the four memory sounds are read) and kept until the program
// ends: the mixer and its output, the sound channel, the Sound menu and the
// eight play operations.
class SoundSystem {
 public:
  // `windowMinimized` tells whether the main window is minimized right now;
  // it may answer false while there is no window yet. `marks` holds the
  // Sound menu's check marks, which are set to their start-up state here.
  // The mix plays on `device` when it opens; without a device, or when it
  // has none to play on, a silent output takes the mix at the real rate.
  // The wave files are read through `files`, which outlives the system. A
  // synchronous sound waits on `wait`, or sleeps when there is none.
  SoundSystem(GameSession& session, const FileStore& files, RandomSource& random,
              std::function<bool()> windowMinimized, MenuMarks& marks, std::unique_ptr<SoundOutput> device,
              std::unique_ptr<SoundWait> wait = nullptr);
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // The play operations for the rules and the spin animation.
  SoundEffects& Effects() { return board_; }
  // The Options > Sound submenu, for the menu dispatcher.
  SoundMenu& Menu() { return menu_; }
  // Attaches the music player to the Sound menu and to CloseMusic.
  void SetMusicSwitch(MusicSwitch* music);
  // Adds the music synthesizer's samples to the mix (see Mixer).
  void SetMusicSource(SampleSource* music) { mixer_.SetMusicSource(music); }
  OutputKind Output() const { return kind_; }

  // The main window is closing: the music player shuts down first, then every
  // sound stops and the output closes. Play requests after this are silent.
  void Shutdown();

 private:
  void CloseOutput();

  Mixer mixer_;
  std::unique_ptr<SoundWait> wait_;
  SoundChannel channel_;
  SoundMenu menu_;
  SoundBoard board_;
  std::unique_ptr<SoundOutput> output_;
  OutputKind kind_ = OutputKind::Closed;
  MusicSwitch* music_ = nullptr;
};

}  // namespace tikirama
