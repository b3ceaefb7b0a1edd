#pragma once

namespace tikirama {

// The eight play operations and the one music command the rules use. Each
// operation checks its own switches; the rules only say when.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  virtual void PlaySpinSound() = 0;
  virtual void PlayStopSound() = 0;
  virtual void PlayWinSound() = 0;    // returns when the jingle has ended
  virtual void PlayLoseSound() = 0;   // returns when the sound has ended
  virtual void PlayCoinSound() = 0;
  virtual void PlayCreditSound() = 0;
  virtual void PlayJackpotSound() = 0;
  virtual void PlayBonusSound() = 0;  // returns when the fanfare has ended
  // New Game and Change Game close an open music file before the theme changes.
  virtual void CloseMusic() = 0;
};

}  // namespace tikirama
