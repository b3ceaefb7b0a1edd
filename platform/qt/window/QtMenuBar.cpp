/*
 * Walks the flat menu table once, turning entry depths into nested menus and recording the action
 * of each menu and item with its id. Afterwards, marks and enabled states from the game find their
 * action by id, while a triggered item reports its id and then has the marks of its group read
 * back.
 */
#include "QtMenuBar.h"

#include <QActionGroup>
#include <QMenu>
#include <map>

#include "MenuTable.h"

namespace tikirama {

QtMenuBar::QtMenuBar(QMenuBar& bar, const MenuMarks& marks, std::function<void(MenuId)> chosen,
                     std::function<void(MenuId)> opening)
    : marks_(marks) {
  // The menu that receives the entries of each depth.
  std::vector<QMenu*> open;
  std::map<MenuItem, QActionGroup*> groups;
  for (const MenuEntry& e : MenuTable()) {
    // The parent is the latest menu one level up, so the table must list a menu before its
    // entries, and only menus may stand at depth 0.
    QMenu* parent = e.depth > 0 ? open[static_cast<std::size_t>(e.depth - 1)] : nullptr;
    if (e.kind == EntryKind::Separator) {
      parent->addSeparator();
      continue;
    }
    const QString caption = QString::fromUtf8(e.caption.data(), static_cast<qsizetype>(e.caption.size()));
    const QString name = QString::fromStdString(MenuIdName(e.id));
    QAction* action = nullptr;
    if (e.kind == EntryKind::Menu) {
      QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
      menu->setObjectName(name);
      // Drops menus at this depth or deeper, so the new one lands at index depth: with depths 0
      // and 1 open, another menu of depth 0 leaves only itself.
      open.resize(static_cast<std::size_t>(e.depth));
      open.push_back(menu);
      QObject::connect(menu, &QMenu::aboutToShow, menu, [opening, id = e.id] { opening(id); });
      action = menu->menuAction();
    } else {
      action = parent->addAction(caption);
      action->setCheckable(e.mark != MarkKind::None);
      action->setShortcut(QKeySequence(QString::fromUtf8(e.keys.data(), static_cast<qsizetype>(e.keys.size()))));
      if (e.mark == MarkKind::OneOf) {
        QActionGroup*& group = groups[e.id.item];
        if (!group) group = new QActionGroup(parent);
        group->addAction(action);
      }
      QObject::connect(action, &QAction::triggered, action, [this, chosen, id = e.id] {
        chosen(id);
        ShowMarksOf(id.item);
      });
    }
    action->setObjectName(name);
    entries_.push_back({e.id, action});
  }
}

QAction* QtMenuBar::Action(MenuId id) const {
  for (const Entry& e : entries_) {
    if (e.id == id) return e.action;
  }
  return nullptr;
}

void QtMenuBar::CheckChanged(MenuId id, bool checked) {
  // setChecked does not emit triggered, so a mark set by the game is not reported as a choice.
  if (QAction* action = Action(id)) action->setChecked(checked);
}

void QtMenuBar::EnabledChanged(MenuId id, bool enabled) {
  if (QAction* action = Action(id)) action->setEnabled(enabled);
}

void QtMenuBar::ShowMarksOf(MenuItem group) {
  for (const Entry& e : entries_) {
    if (e.id.item == group && e.action->isCheckable()) e.action->setChecked(marks_.Checked(e.id));
  }
}

}  // namespace tikirama
