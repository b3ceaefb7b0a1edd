/*
 * Builds the checkable actions, puts them into a menu and links the user's clicks to the model. A
 * click changes no mark by itself: it goes to the model as a MenuId, and marks are set through
 * SetChecked, which finds the action with ActionOf.
 */
#include "QtSoundMenu.h"

namespace tikirama {

namespace {

constexpr std::array<const char*, SoundItemCount> ItemCaptions{"Spin Sound", "Stop Sound", "Win Sounds",
                                                                 "Lose Sounds", "Coin Sound", "Credit Sound"};

QAction* MakeCheckItem(QObject* owner, const QString& caption, const QString& name) {
  auto* item = new QAction(caption, owner);
  item->setObjectName(name);
  item->setCheckable(true);
  return item;
}

}  // namespace

// Each action is a child of this object, which deletes it; the menu only shows it. Off and Music
// start unchecked.
QtSoundMenu::QtSoundMenu() {
  onOff_[0] = MakeCheckItem(this, "On", "mnuSound(0)");
  onOff_[1] = MakeCheckItem(this, "Off", "mnuSound(1)");
  for (int i = 0; i < SoundItemCount; ++i)
    items_[static_cast<std::size_t>(i)] =
        MakeCheckItem(this, ItemCaptions[static_cast<std::size_t>(i)], QString("mnuSounds(%1)").arg(i));
  music_ = MakeCheckItem(this, "Music", "mnuMusic");
  // The marks the program starts with, until the model sets its own.
  onOff_[0]->setChecked(true);
  for (QAction* item : items_) item->setChecked(true);
}

// The connections keep a reference to the model, so it must live as long as they do. Each call
// connects the actions anew, so after a second call one click would reach the model twice.
void QtSoundMenu::Fill(QMenu& menu, SoundMenu& model) {
  const auto add = [this, &menu, &model](QAction* action, MenuId id) {
    menu.addAction(action);
    // Qt turns a checkable item's mark over by itself before telling of the
    // choice; the model decides the marks, so that turn is taken back first.
    connect(action, &QAction::triggered, this, [action, id, &model](bool checked) {
      // A click on a checked item arrives with checked false, so the mark is set to true again
      // before the model sees it. setChecked does not emit triggered, so this handler is not
      // called again.
      action->setChecked(!checked);
      model.Choose(id);
    });
  };
  add(onOff_[0], {MenuItem::SoundSwitch, 0});
  add(onOff_[1], {MenuItem::SoundSwitch, 1});
  menu.addSeparator();
  for (int i = 0; i < SoundItemCount; ++i) add(items_[static_cast<std::size_t>(i)], {MenuItem::SoundGroup, i});
  menu.addSeparator();
  add(music_, {MenuItem::Music, 0});
}

// An index out of range gives nullptr like a foreign item, and the four methods below rely on
// that.
QAction* QtSoundMenu::ActionOf(MenuId id) const {
  switch (id.item) {
    case MenuItem::SoundSwitch:
      return id.index >= 0 && id.index < 2 ? onOff_[static_cast<std::size_t>(id.index)] : nullptr;
    case MenuItem::SoundGroup:
      return id.index >= 0 && id.index < SoundItemCount ? items_[static_cast<std::size_t>(id.index)] : nullptr;
    case MenuItem::Music: return music_;
    default: return nullptr;
  }
}

bool QtSoundMenu::Checked(MenuId id) const {
  const QAction* action = ActionOf(id);
  return action && action->isChecked();
}

void QtSoundMenu::SetChecked(MenuId id, bool checked) {
  if (QAction* action = ActionOf(id)) action->setChecked(checked);
}

bool QtSoundMenu::Enabled(MenuId id) const {
  const QAction* action = ActionOf(id);
  return !action || action->isEnabled();
}

void QtSoundMenu::SetEnabled(MenuId id, bool enabled) {
  if (QAction* action = ActionOf(id)) action->setEnabled(enabled);
}

}  // namespace tikirama
