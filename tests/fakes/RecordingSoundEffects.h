/*
 * Turns sound requests into fixed text entries in a CallLog that belongs to someone else, so
 * nothing is played and the entries fall in order among those of other fakes writing to the same
 * log.
 */
#pragma once

#include "CallLog.h"
#include "SoundEffects.h"

namespace tikirama::fakes {

// Logs every sound request into the shared call log, by operation name.
class RecordingSoundEffects final : public SoundEffects {
 public:
  explicit RecordingSoundEffects(CallLog& log) : log_(log) {}

  void PlaySpinSound() override { log_.Add("PlaySpinSound"); }
  void PlayStopSound() override { log_.Add("PlayStopSound"); }
  void PlayWinSound() override { log_.Add("PlayWinSound"); }
  void PlayLoseSound() override { log_.Add("PlayLoseSound"); }
  void PlayCoinSound() override { log_.Add("PlayCoinSound"); }
  void PlayCreditSound() override { log_.Add("PlayCreditSound"); }
  void PlayJackpotSound() override { log_.Add("PlayJackpotSound"); }
  void PlayBonusSound() override { log_.Add("PlayBonusSound"); }
  void CloseMusic() override { log_.Add("CloseMusic"); }

 private:
  // Held by reference, so the log must outlive this object.
  CallLog& log_;
};

}  // namespace tikirama::fakes
