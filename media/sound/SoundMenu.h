#pragma once

#include "GameSession.h"
#include "MenuItems.h"
#include "MusicSwitch.h"
#include "SoundSwitches.h"

namespace tikirama {

// The Options > Sound submenu: "On" and "Off" (one of them checked), the six
// sound items whose check marks are the sound switches, and "Music". The
// check marks are kept behind MenuMarks, where the front end's real menu
// shows them; the menu's commands come in through Choose.
class SoundMenu : public SoundSwitches {
 public:
  SoundMenu(GameSession& session, MenuMarks& marks);

  // Puts the marks the program starts with: "On", the six sound items, and
  // "Music" unchecked.
  void MarkStartUp();
  // The music player that "Off" and "Music" talk to; nullptr when there is none.
  void SetMusicSwitch(MusicSwitch* music);

  // Carries out the choice of an item of the Sound submenu. False, doing
  // nothing, when `id` is not one of its items.
  bool Choose(MenuId id);

  bool IsChecked(SoundItem item) const override;

 private:
  void ChooseOn();
  void ChooseOff();
  void ChooseMusic();

  GameSession& session_;
  MenuMarks& marks_;
  MusicSwitch* music_ = nullptr;
};

}  // namespace tikirama
