/*
 * Sets the flags, fixes the size and centres the dialog on its screen, else on the primary one.
 */
#include "DialogFrame.h"

#include <QGuiApplication>
#include <QScreen>

namespace tikirama {

void MakeFixedDialog(QDialog& dialog, QSize client) {
  // Changing the flags hides a visible widget, so this must run before the dialog is shown.
  dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog.setFixedSize(client);
  const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  // A client 400 wide on a screen 1920 wide starting at 0 lands at x 760.
  dialog.move(area.x() + (area.width() - client.width()) / 2,
              area.y() + (area.height() - client.height()) / 2);
}

}  // namespace tikirama
