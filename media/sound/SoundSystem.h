#pragma once

#include <QMenu>
#include <functional>

#include "AudioOutput.h"
#include "GameSession.h"
#include "MixingDevice.h"
#include "MusicSwitch.h"
#include "RandomSource.h"
#include "SampleSource.h"
#include "SoundBoard.h"
#include "SoundChannel.h"
#include "SoundMenu.h"
#include "SoundWait.h"

namespace tikirama {

// Everything the game hears, made once at start-up before the main window
// (which is when the four memory sounds are read) and kept until the program
// ends: the mixer and its audio output, the sound channel, the Sound menu and
// the eight play operations.
class SoundSystem {
 public:
  // `windowMinimized` tells whether the main window is minimized right now;
  // it may answer false while there is no window yet.
  SoundSystem(GameSession& session, RandomSource& random, std::function<bool()> windowMinimized,
              OutputChoice output = OutputChoice::SystemDefault);
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // The play operations for the rules and the spin animation.
  SoundEffects& Effects() { return board_; }
  // Fills the window's Options > Sound submenu.
  void FillSoundMenu(QMenu& menu) { menu_.Fill(menu); }
  // Attaches the music player to the Sound menu and to CloseMusic.
  void SetMusicSwitch(MusicSwitch* music);
  // Adds the music synthesizer's samples to the mix (see MixingDevice).
  void SetMusicSource(SampleSource* music) { mixer_.SetMusicSource(music); }
  OutputKind Output() const { return output_.Kind(); }

  // The main window is closing: the music player shuts down first, then every
  // sound stops and the audio output closes. Play requests after this are silent.
  void Shutdown();

 private:
  MixingDevice mixer_;
  SleepingWait wait_;
  SoundChannel channel_;
  AudioOutput output_;
  SoundMenu menu_;
  SoundBoard board_;
  MusicSwitch* music_ = nullptr;
};

}  // namespace tikirama
