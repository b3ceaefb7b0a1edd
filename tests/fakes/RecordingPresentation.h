#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CallLog.h"
#include "Clock.h"
#include "Presentation.h"

namespace tikirama::fakes {

// Logs every presentation step into the shared call log. Row amounts are
// also kept with the tick at which they were shown, for the count-up's
// timing. `onAnimateSpin` runs inside AnimateSpin, where the real window lets
// events in once per frame; `autoSpin` is the Auto Spin check mark, and
// `onAutoSpinRead` may change it when StartSpin reads it.
class RecordingPresentation final : public Presentation {
 public:
  struct RowAmount {
    int row;
    int amount;
    std::uint64_t atMs;
  };

  RecordingPresentation(CallLog& log, Clock& clock) : log_(log), clock_(clock) {}

  void ShowMeters() override { log_.Add("ShowMeters"); }
  void ShowCredits() override { log_.Add("ShowCredits"); }
  void ShowSpinCount() override { log_.Add("ShowSpinCount"); }
  void ShowPayAmounts(int wager) override { log_.Add("ShowPayAmounts " + std::to_string(wager)); }
  void ShowRowAmount(int row, int amount) override {
    log_.Add("ShowRowAmount " + std::to_string(row) + " " + std::to_string(amount));
    rowAmounts.push_back({row, amount, clock_.NowMs()});
  }
  void ShowStats() override { log_.Add("ShowStats"); }
  void RepaintMachine() override { log_.Add("RepaintMachine"); }
  void AnimateSpin() override {
    log_.Add("AnimateSpin");
    if (onAnimateSpin) onAnimateSpin();
  }
  void ShowBeacon(int picture) override {
    log_.Add("ShowBeacon " + std::to_string(picture));
    beacons.push_back(picture);
  }
  void StopBanner() override { log_.Add("StopBanner"); }
  void RestartBanner() override { log_.Add("RestartBanner"); }
  void LoadBannerText() override { log_.Add("LoadBannerText"); }
  void ShowBonusCaption(const std::string& caption) override { log_.Add("ShowBonusCaption " + caption); }
  void HideBonusCaption() override { log_.Add("HideBonusCaption"); }
  void SetCaption(const std::string& caption) override {
    log_.Add("SetCaption " + caption);
    windowCaption = caption;
  }
  void SetTopMenus(MenuState state) override {
    log_.Add(state == MenuState::Enabled ? "SetTopMenus Enabled" : "SetTopMenus Disabled");
  }
  void CheckGameItem(int theme) override { log_.Add("CheckGameItem " + std::to_string(theme)); }
  void CheckBetItem(int index) override { log_.Add("CheckBetItem " + std::to_string(index)); }
  bool AutoSpinChecked() override {
    ++autoSpinReads;
    if (onAutoSpinRead) onAutoSpinRead();
    return autoSpin;
  }

  bool autoSpin = false;
  int autoSpinReads = 0;
  std::string windowCaption;
  std::vector<RowAmount> rowAmounts;
  std::vector<int> beacons;
  std::function<void()> onAnimateSpin;
  std::function<void()> onAutoSpinRead;

 private:
  CallLog& log_;
  Clock& clock_;
};

}  // namespace tikirama::fakes
