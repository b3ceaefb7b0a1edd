#include "SoundMenu.h"

#include <QActionGroup>

namespace tikirama {

namespace {

constexpr std::array<const char*, SoundItemCount> ItemCaptions{"Spin Sound", "Stop Sound", "Win Sounds",
                                                                 "Lose Sounds", "Coin Sound", "Credit Sound"};

QAction* AddCheckItem(QMenu& menu, const QString& caption, const QString& name, bool checked) {
  QAction* item = menu.addAction(caption);
  item->setObjectName(name);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

}  // namespace

SoundMenu::SoundMenu(GameSession& session) : session_(session) {}

void SoundMenu::Fill(QMenu& menu) {
  auto* onOff = new QActionGroup(&menu);
  onOff->setExclusive(true);
  QAction* on = AddCheckItem(menu, "On", "mnuSound(0)", true);
  QAction* off = AddCheckItem(menu, "Off", "mnuSound(1)", false);
  onOff->addAction(on);
  onOff->addAction(off);
  connect(on, &QAction::triggered, this, [this] { ChooseOn(); });
  connect(off, &QAction::triggered, this, [this] { ChooseOff(); });

  menu.addSeparator();
  for (int i = 0; i < SoundItemCount; ++i)
    items_[static_cast<std::size_t>(i)] =
        AddCheckItem(menu, ItemCaptions[static_cast<std::size_t>(i)], QString("mnuSounds(%1)").arg(i), true);

  menu.addSeparator();
  musicItem_ = AddCheckItem(menu, "Music", "mnuMusic", false);
  connect(musicItem_, &QAction::triggered, this, [this](bool checked) { ChooseMusic(checked); });
}

void SoundMenu::SetMusicSwitch(MusicSwitch* music) {
  music_ = music;
  if (!music_) return;
  music_->SwitchedOff = [this] {
    if (musicItem_) musicItem_->setChecked(false);
  };
}

bool SoundMenu::IsChecked(SoundItem item) const {
  const auto& action = items_[static_cast<std::size_t>(item)];
  return !action || action->isChecked();
}

void SoundMenu::ChooseOn() {
  // Music that "Off" closed stays closed until "Music" is chosen again.
  session_.SoundOn = 1;
}

void SoundMenu::ChooseOff() {
  session_.SoundOn = 0;
  if (music_) music_->SoundOff();
}

void SoundMenu::ChooseMusic(bool checked) {
  if (!music_) return;
  if (checked) music_->SwitchOn();
  else music_->SwitchOff();
}

}  // namespace tikirama
