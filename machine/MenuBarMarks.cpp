/*
 * Keeps a checked and an enabled flag for each menu and item of the menu table, separators left
 * out. Lookups scan the list by id. Changes go through Set and SetEnabled, which tell the watching
 * listener only when a flag really flips.
 */
#include "MenuBarMarks.h"

#include <utility>

namespace tikirama {

MenuBarMarks::MenuBarMarks() {
  for (const MenuEntry& e : MenuTable()) {
    if (e.kind == EntryKind::Separator) continue;
    states_.push_back({e, e.start == StartMark::Checked, true});
  }
}

void MenuBarMarks::Watch(MenuBarListener* listener) {
  listener_ = listener;
  if (!listener_) return;
  for (const State& state : states_) {
    listener_->CheckChanged(state.entry.id, state.checked);
    listener_->EnabledChanged(state.entry.id, state.enabled);
  }
}

bool MenuBarMarks::Checked(MenuId id) const {
  const State* state = Find(id);
  return state && state->checked;
}

void MenuBarMarks::SetChecked(MenuId id, bool checked) {
  State* state = Find(id);
  if (!state || state->entry.mark == MarkKind::None) return;
  // The old mark goes before the new one comes, so a listener never sees two marks in a group:
  // going from {BetAmount, 0} to {BetAmount, 2}, it hears 0 cleared, then 2 checked. Unchecking a
  // one-of item can leave its group with no mark.
  if (checked && state->entry.mark == MarkKind::OneOf) {
    for (State& other : states_) {
      if (other.entry.id.item == id.item && other.entry.id != id) Set(other, false);
    }
  }
  Set(*state, checked);
}

bool MenuBarMarks::Enabled(MenuId id) const {
  const State* state = Find(id);
  return state && state->enabled;
}

void MenuBarMarks::SetEnabled(MenuId id, bool enabled) {
  State* state = Find(id);
  if (!state || state->enabled == enabled) return;
  // Only this id's flag changes; disabling a menu leaves the flags of its entries as they were.
  state->enabled = enabled;
  if (listener_) listener_->EnabledChanged(id, enabled);
}

int MenuBarMarks::CheckedIndex(MenuItem group) const {
  for (const State& state : states_) {
    if (state.entry.id.item == group && state.checked) return state.entry.id.index;
  }
  return -1;
}

MenuBarMarks::State* MenuBarMarks::Find(MenuId id) {
  return const_cast<State*>(std::as_const(*this).Find(id));
}

const MenuBarMarks::State* MenuBarMarks::Find(MenuId id) const {
  for (const State& state : states_) {
    if (state.entry.id == id) return &state;
  }
  return nullptr;
}

void MenuBarMarks::Set(State& state, bool checked) {
  if (state.checked == checked) return;
  state.checked = checked;
  if (listener_) listener_->CheckChanged(state.entry.id, checked);
}

}  // namespace tikirama
