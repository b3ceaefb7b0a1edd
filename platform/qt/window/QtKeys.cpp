#include "QtKeys.h"

#include <QKeyEvent>

#include "KeyCodes.h"

namespace tikirama {

namespace {
// The X11 key symbol of the right logo key, and the Windows virtual key that
// Qt on Windows reports for it.
constexpr quint32 XKeySuperRight = 0xffec;
constexpr quint32 WindowsRightLogoKey = 0x5c;
}  // namespace

int MachineKeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyEnter;
    case Qt::Key_B:
      return KeyB;
    case Qt::Key_Super_R:
      return KeyRightWindows;
    case Qt::Key_Meta: {
      const quint32 native = event.nativeVirtualKey();
      return native == XKeySuperRight || native == WindowsRightLogoKey ? KeyRightWindows : KeyNone;
    }
    default:
      return KeyNone;
  }
}

}  // namespace tikirama
