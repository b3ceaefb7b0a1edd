/*
 * Translates a Qt key event into the machine's own KeyPress: MachineKeyPress gathers the held
 * modifiers and takes the code from MachineKeyCode. Neither keeps any state.
 */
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
    case Qt::Key_F1:
      return KeyF1;
    case Qt::Key_Super_R:
      return KeyRightWindows;
    case Qt::Key_Meta: {
      const quint32 native = event.nativeVirtualKey();
      // Either value is accepted without asking which platform is running: 0xffec or 0x5c gives
      // KeyRightWindows, while a Meta key with another native code gives KeyNone.
      return native == XKeySuperRight || native == WindowsRightLogoKey ? KeyRightWindows : KeyNone;
    }
    default:
      return KeyNone;
  }
}

KeyPress MachineKeyPress(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  KeyModifiers modifiers = KeyModifiers::None;
  // Each held key adds its own flag, so Shift+Control+B gives KeyB with both Shift and Control
  // set.
  if (held & Qt::ShiftModifier) modifiers = modifiers | KeyModifiers::Shift;
  if (held & Qt::ControlModifier) modifiers = modifiers | KeyModifiers::Control;
  if (held & Qt::AltModifier) modifiers = modifiers | KeyModifiers::Alt;
  if (held & Qt::MetaModifier) modifiers = modifiers | KeyModifiers::Logo;
  return {MachineKeyCode(event), event.isAutoRepeat(), modifiers};
}

}  // namespace tikirama
