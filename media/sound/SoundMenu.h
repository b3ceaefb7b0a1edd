#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <array>

#include "GameSession.h"
#include "MusicSwitch.h"
#include "SoundSwitches.h"

namespace tikirama {

// The Options > Sound submenu: "On" and "Off" (one of them checked), the six
// sound items whose check marks are the sound switches, and "Music". The
// window makes the submenu and hands it to Fill once; until then every sound
// item counts as checked, as at start-up.
class SoundMenu : public QObject, public SoundSwitches {
 public:
  explicit SoundMenu(GameSession& session);

  // Adds the items to `menu`, which owns them from then on.
  void Fill(QMenu& menu);
  // The music player that "Off" and "Music" talk to; nullptr when there is none.
  void SetMusicSwitch(MusicSwitch* music);

  bool IsChecked(SoundItem item) const override;

 private:
  void ChooseOn();
  void ChooseOff();
  void ChooseMusic(bool checked);

  GameSession& session_;
  MusicSwitch* music_ = nullptr;
  std::array<QPointer<QAction>, SoundItemCount> items_{};
  QPointer<QAction> musicItem_;
};

}  // namespace tikirama
