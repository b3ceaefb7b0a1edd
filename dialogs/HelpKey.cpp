#include "HelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "HelpViewer.h"

namespace tikirama {

HelpKey::HelpKey(const GameSession& session, QObject* parent) : QObject(parent), s_(session) {}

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
  if (!key->isAutoRepeat()) {
    // While a dialog is shown modally only its own windows take input, so the
    // viewer then belongs to that dialog.
    QWidget* modal = QApplication::activeModalWidget();
    OpenManual(s_, modal ? modal : static_cast<QWidget*>(watched));
  }
  return true;
}

}  // namespace tikirama
