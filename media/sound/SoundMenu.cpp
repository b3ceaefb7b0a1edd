/*
 * Turns a chosen menu id into changes of the check marks, the session's sound flag and the
 * attached music player. The marks are the only record this class keeps of its switches: a toggle
 * starts from the current mark, and IsChecked reads the same marks. The player may be absent, so
 * it is tested before every call to it.
 */
#include "SoundMenu.h"

#include "StartSettings.h"

namespace tikirama {

namespace {

constexpr MenuId On{MenuItem::SoundSwitch, 0};
constexpr MenuId Off{MenuItem::SoundSwitch, 1};
constexpr MenuId MusicItem{MenuItem::Music, 0};

constexpr MenuId ItemOf(SoundItem item) { return {MenuItem::SoundGroup, static_cast<int>(item)}; }

}  // namespace

SoundMenu::SoundMenu(GameSession& session, MenuMarks& marks) : session_(session), marks_(marks) {}

void SoundMenu::MarkStartUp() {
  marks_.SetChecked(On, StartSoundOn);
  marks_.SetChecked(Off, !StartSoundOn);
  for (int i = 0; i < SoundItemCount; ++i) marks_.SetChecked({MenuItem::SoundGroup, i}, StartEachSoundOn);
  marks_.SetChecked(MusicItem, StartMusicOn);
}

void SoundMenu::SetMusicSwitch(MusicSwitch* music) {
  music_ = music;
  if (!music_) return;
  // The callback holds a pointer to this menu, so the menu must still exist whenever the player
  // calls it.
  music_->SwitchedOff = [this] { marks_.SetChecked(MusicItem, false); };
}

bool SoundMenu::IsChecked(SoundItem item) const { return marks_.Checked(ItemOf(item)); }

bool SoundMenu::Choose(MenuId id) {
  if (id == On) {
    ChooseOn();
  } else if (id == Off) {
    ChooseOff();
  } else if (id.item == MenuItem::SoundGroup && id.index >= 0 && id.index < SoundItemCount) {
    // Flips this one mark only; "On", "Off" and the session's flag stay as they are.
    marks_.SetChecked(id, !marks_.Checked(id));
  } else if (id == MusicItem) {
    ChooseMusic();
  } else {
    return false;
  }
  return true;
}

void SoundMenu::ChooseOn() {
  marks_.SetChecked(On, true);
  marks_.SetChecked(Off, false);
  // Music that "Off" closed stays closed until "Music" is chosen again.
  session_.SoundOn = true;
}

void SoundMenu::ChooseOff() {
  marks_.SetChecked(Off, true);
  marks_.SetChecked(On, false);
  session_.SoundOn = false;
  if (music_) music_->SoundOff();
}

void SoundMenu::ChooseMusic() {
  // The new state is worked out before the mark is written, because the player call below depends
  // on it. Without a player the mark still flips.
  const bool checked = !marks_.Checked(MusicItem);
  marks_.SetChecked(MusicItem, checked);
  if (!music_) return;
  if (checked) music_->SwitchOn();
  else music_->SwitchOff();
}

}  // namespace tikirama
