#pragma once

#include "KeyCodes.h"

class QKeyEvent;

namespace tikirama {

// The machine's key code (KeyCodes.h) of a Qt key press; KeyNone for every
// key the machine does not know. Both Enter keys count as Enter. Of the two
// Windows logo keys only the right one has a code: Qt on X11 reports both as
// Key_Meta and tells them apart only by their native key symbol.
int MachineKeyCode(const QKeyEvent& event);

// The whole key press for the machine: its code, whether it is an
// auto-repeat, and the Shift, Control, Alt and Meta keys held with it.
KeyPress MachineKeyPress(const QKeyEvent& event);

}  // namespace tikirama
