#include "OtherWindowKeys.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "QtKeys.h"

namespace tikirama {

OtherWindowKeys::OtherWindowKeys(const QWidget* machineWindow, std::function<bool(KeyPress)> keyDown, QObject* parent)
    : QObject(parent), machineWindow_(machineWindow), keyDown_(std::move(keyDown)) {}

bool OtherWindowKeys::eventFilter(QObject* watched, QEvent* event) {
  // A key press passes here once for the window system's window and again for
  // each widget it is offered to; the widget is the one to act on.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
    return QObject::eventFilter(watched, event);
  }
  if (static_cast<QWidget*>(watched)->window() == machineWindow_) return QObject::eventFilter(watched, event);
  if (keyDown_ && keyDown_(MachineKeyPress(*static_cast<QKeyEvent*>(event)))) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace tikirama
