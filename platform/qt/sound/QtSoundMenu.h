#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <array>

#include "MenuItems.h"
#include "SoundMenu.h"
#include "SoundSwitches.h"

namespace tikirama {

// The Qt actions of the Options > Sound submenu and the check marks they
// show. It keeps the marks of the Sound items for the sound code and hands
// every choice to the Sound menu's model, which decides what the marks
// become. The actions exist from construction, with their start-up marks,
// and join the window's submenu with Fill.
class QtSoundMenu : public QObject, public MenuMarks {
 public:
  QtSoundMenu();

  // Adds the items to `menu` and sends their choices to `model`.
  void Fill(QMenu& menu, SoundMenu& model);

  // Marks of the Sound submenu's items; other items are none of its business
  // and read as unchecked and enabled.
  bool Checked(MenuId id) const override;
  void SetChecked(MenuId id, bool checked) override;
  bool Enabled(MenuId id) const override;
  void SetEnabled(MenuId id, bool enabled) override;

 private:
  QAction* ActionOf(MenuId id) const;

  std::array<QAction*, 2> onOff_{};
  std::array<QAction*, SoundItemCount> items_{};
  QAction* music_ = nullptr;
};

}  // namespace tikirama
