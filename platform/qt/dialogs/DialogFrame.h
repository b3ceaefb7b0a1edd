#pragma once

#include <QDialog>
#include <QSize>

namespace tikirama {

// Gives a dialog of the game its fixed frame: a client area of exactly the
// given size, no minimize or maximize box, no context-help button, and its
// place in the middle of the screen.
void MakeFixedDialog(QDialog& dialog, QSize client);

}  // namespace tikirama
