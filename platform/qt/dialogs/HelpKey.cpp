#include "HelpKey.h"

#include <QKeyEvent>

#include "HelpMenuCommands.h"

namespace tikirama {

HelpKey::HelpKey(const GameSession& session, ManualView& manual, QObject* parent)
    : QObject(parent), s_(session), manual_(manual) {}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  // A key press passes here once for the window system's window and again for
  // each widget it is offered to; the widget is the one to act on.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
    return QObject::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
    return QObject::eventFilter(watched, event);
  }
  if (!key->isAutoRepeat()) OpenManual(s_, manual_);
  return true;
}

}  // namespace tikirama
