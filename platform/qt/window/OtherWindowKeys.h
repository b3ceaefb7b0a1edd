#pragma once

#include <QObject>
#include <functional>

#include "KeyCodes.h"

class QWidget;

namespace tikirama {

// The keys of every window of the program but the machine's own (the
// dialogs, an open menu, the manual viewer): the start-up installs one on
// the application, which sees each key before the window it is meant for,
// and hands it to `keyDown` (the machine's KeyDownInOtherWindow, which
// answers F1). A key `keyDown` takes goes no further. The machine's window
// passes its keys to the machine itself.
class OtherWindowKeys : public QObject {
  Q_OBJECT

 public:
  OtherWindowKeys(const QWidget* machineWindow, std::function<bool(KeyPress)> keyDown, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const QWidget* machineWindow_;
  std::function<bool(KeyPress)> keyDown_;
};

}  // namespace tikirama
