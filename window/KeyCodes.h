#pragma once

#include <QKeyEvent>

namespace tikirama {

// The keys the machine answers to, by the codes of the Windows virtual-key
// table that the game's key handler is written in.
inline constexpr int KeyEnter = 13;
inline constexpr int KeyB = 66;
inline constexpr int KeyRightWindows = 92;
inline constexpr int KeyNone = 0;

// The Windows key code of a Qt key press; KeyNone for every key the machine
// does not know. Both Enter keys count as Enter; only the right logo key is 92.
inline int WindowsKeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyEnter;
    case Qt::Key_B:
      return KeyB;
    case Qt::Key_Super_R:
      return KeyRightWindows;
    default:
      return KeyNone;
  }
}

}  // namespace tikirama
