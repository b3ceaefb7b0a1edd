#pragma once

#include <functional>

#include "FileStore.h"
#include "GameSession.h"
#include "MusicSwitch.h"
#include "RandomSource.h"
#include "SoundEffects.h"
#include "SoundImage.h"
#include "SoundPlayer.h"
#include "SoundSwitches.h"

namespace tikirama {

// The eight play operations of the game. Each first checks its gate: the main
// window is not minimized, SoundOn is set and, for six of them, the sound's own
// item of the Sound menu is checked. The four sounds requested in quick
// succession are read into memory once, when the board is made at start-up.
class SoundBoard : public SoundEffects {
 public:
  // `windowMinimized` tells whether the main window is minimized right now;
  // the four memory sounds are read through `files`.
  SoundBoard(GameSession& session, const FileStore& files, RandomSource& random, SoundPlayer& player,
             const SoundSwitches& switches, std::function<bool()> windowMinimized);

  // The music player that CloseMusic closes; nullptr when there is none.
  void SetMusicSwitch(MusicSwitch* music) { music_ = music; }

  void PlaySpinSound() override;
  void PlayStopSound() override;
  void PlayWinSound() override;
  void PlayLoseSound() override;
  void PlayCoinSound() override;
  void PlayCreditSound() override;
  void PlayJackpotSound() override;
  void PlayBonusSound() override;
  void CloseMusic() override;

 private:
  bool GateOpen() const;
  bool GateOpen(SoundItem item) const;
  void PlayImage(const SoundImage& image);
  void PlayFile(const std::string& name, SoundFlags flags);

  GameSession& session_;
  RandomSource& random_;
  SoundPlayer& player_;
  const SoundSwitches& switches_;
  std::function<bool()> windowMinimized_;
  MusicSwitch* music_ = nullptr;
  // Loaded in this order, as the game always has: stop, spin, jackpot, credit.
  SoundImage stopImage_;
  SoundImage spinImage_;
  SoundImage jackpotImage_;
  SoundImage creditImage_;
};

}  // namespace tikirama
