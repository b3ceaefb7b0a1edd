#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "SystemLayer.h"

namespace tikirama::sim {

// A clock for simulated play: waits return at once and move the tick counter
// forward, and there are never any window events to let in.
class InstantClock final : public Clock {
 public:
  std::uint64_t NowMs() override { return now_; }
  void WaitUntil(std::uint64_t ms) override { now_ = ms > now_ ? ms : now_; }
  void LetEventsIn() override {}
  void LetEventsInUntil(std::uint64_t ms) override { WaitUntil(ms); }

 private:
  std::uint64_t now_ = 0;
};

// A machine without a screen. It counts only what a simulation reports and
// what the session does not keep: the bonus announcements and the finished
// jackpot shows. Auto Spin is never checked.
class SilentPresentation final : public Presentation {
 public:
  void ShowMeters() override {}
  void ShowCredits() override {}
  void ShowSpinCount() override {}
  void ShowPayAmounts(int) override {}
  void ShowRowAmount(int, int) override {}
  void ShowStats() override {}
  void RepaintMachine() override {}
  void AnimateSpin() override {}
  void ShowBeacon(int picture) override {
    if (picture == 0) ++jackpotShows;  // every show ends with the dark beacon
  }
  void StopBanner() override {}
  void RestartBanner() override {}
  void LoadBannerText() override {}
  void ShowBonusCaption(const std::string&) override { ++bonusAnnouncements; }
  void HideBonusCaption() override {}
  void SetCaption(const std::string&) override {}
  void SetTopMenus(MenuState) override {}
  void CheckGameItem(int) override {}
  void CheckBetItem(int) override {}
  bool AutoSpinChecked() override { return false; }

  std::int64_t jackpotShows = 0;
  std::int64_t bonusAnnouncements = 0;
};

// No sound at all. The credit sound is requested once for every credit that a
// payoff row's multiplier pays, so counting it separates those credits from
// the jackpot pools.
class SilentSounds final : public SoundEffects {
 public:
  void PlaySpinSound() override {}
  void PlayStopSound() override {}
  void PlayWinSound() override {}
  void PlayLoseSound() override {}
  void PlayCoinSound() override {}
  void PlayCreditSound() override { ++creditsCounted; }
  void PlayJackpotSound() override {}
  void PlayBonusSound() override {}
  void CloseMusic() override {}

  std::int64_t creditsCounted = 0;
};

// A simulation borrows before the credits run short, so a message means the
// run went wrong; the last one is kept for the report.
class SilentMessages final : public MessageBoxes {
 public:
  void Warn(const std::string& title, const std::string&) override { lastTitle = title; }
  std::optional<std::string> lastTitle;
};

// Strip pictures that are never drawn.
class BlankReelPictures final : public ReelPictures {
 public:
  bool PictureExists(const std::string&) const override { return false; }
  void ClearStrips() override {}
  std::optional<std::string> LoadReelBitmap(const std::string&) override { return std::nullopt; }
  void LoadPayBitmap(const std::string&) override {}
  void CopyTile(int, int, int, int, int) override {}
};

// The whole silent outside world of one simulated machine, around a random
// source chosen by the caller.
struct SilentSystem {
  explicit SilentSystem(RandomSource& random) : random(random) {}
  SystemLayer Layer() { return {ui, sounds, clock, messages, random, pictures}; }

  SilentPresentation ui;
  SilentSounds sounds;
  InstantClock clock;
  SilentMessages messages;
  RandomSource& random;
  BlankReelPictures pictures;
};

}  // namespace tikirama::sim
