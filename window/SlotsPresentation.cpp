// The main window's side of what the rules present: every drawing goes into
// the screen picture and the changed part is put on the screen at once, since
// a play lets window events in only at a few points.
#include <QString>

#include "Drawing.h"
#include "ScreenStage.h"
#include "Slots.h"
#include "SpinAnimation.h"

namespace tikirama {

// The tikirama:: prefix is needed here and below: without it the member function of the same name
// hides the free function that does the drawing.
void Slots::ShowMeters() { screen_->Show(tikirama::ShowMeters(View())); }

void Slots::ShowCredits() { screen_->Show(tikirama::ShowCredits(View())); }

void Slots::ShowSpinCount() { screen_->Show(tikirama::ShowSpinCount(View())); }

void Slots::ShowPayAmounts(int wager) { screen_->Show(tikirama::ShowPayAmounts(View(), wager)); }

void Slots::ShowRowAmount(int row, int amount) { screen_->Show(tikirama::ShowRowAmount(View(), row, amount)); }

void Slots::ShowStats() { screen_->Show(tikirama::ShowStats(View())); }

void Slots::RepaintMachine() {
  tikirama::RepaintMachine(View());
  // The lamp goes on after the machine, so the fresh drawing cannot cover it.
  DrawBeacon();
  screen_->Show(screen_->rect());
}

void Slots::AnimateSpin() {
  ScreenStage stage(*screen_, View());
  // The speed is read once, so a menu change during the spin does not alter its sound pace. Only
  // item 0, "Very Fast", selects EverySecondCopy.
  const auto pace = menus_.mnuSpeed[0]->isChecked() ? SpinSoundPace::EverySecondCopy : SpinSoundPace::EveryCopy;
  tikirama::AnimateSpin(session_, graphics_, stage, clock_, sounds_, pace);
}

// A number outside Image2 is ignored, and the lamp keeps its current picture.
void Slots::ShowBeacon(int picture) {
  if (picture < 0 || picture >= static_cast<int>(graphics_.Image2.size())) return;
  beaconPicture_ = picture;
  DrawBeacon();
  const Surface& lamp = graphics_.Image2[static_cast<std::size_t>(picture)];
  screen_->Show(QRect(24, 4, lamp.Width(), lamp.Height()));
}

void Slots::StopBanner() { banner_->StopBanner(); }

void Slots::RestartBanner() { banner_->RestartBanner(); }

void Slots::LoadBannerText() { banner_->LoadBannerText(); }

void Slots::ShowBonusCaption(const std::string& caption) {
  Label2->setText(QString::fromStdString(caption));
  Label2->show();
  // repaint() draws at once, where update() would wait for the event loop.
  Label2->repaint();
}

void Slots::HideBonusCaption() {
  Label2->hide();
  // Hiding leaves the uncovered area to a later paint event, so it is shown again here.
  screen_->Show(Label2->geometry());
}

void Slots::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void Slots::SetTopMenus(MenuState state) {
  const bool enabled = state == MenuState::Enabled;
  // menu3 is left out, so "Auto Spin" stays reachable while the other menus are disabled.
  for (QMenu* menu : {menus_.menu0, menus_.menu1, menus_.menu2, menus_.menu4}) {
    menu->menuAction()->setEnabled(enabled);
  }
}

void Slots::CheckGameItem(int theme) { SlotsMenus::CheckOnly(menus_.mnuGames, theme); }

void Slots::CheckBetItem(int index) { SlotsMenus::CheckOnly(menus_.mnuBet, index); }

bool Slots::AutoSpinChecked() { return menus_.mnuAuto->isChecked(); }

}  // namespace tikirama
