#pragma once

#include <QObject>

#include "GameSession.h"

namespace tikirama {

// F1 in any window of the program opens the manual. The start-up installs
// one HelpKey on the application; it takes the F1 key before any window sees
// it and opens the viewer for the window that has the keyboard.
class HelpKey : public QObject {
  Q_OBJECT

 public:
  explicit HelpKey(const GameSession& session, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const GameSession& s_;
};

}  // namespace tikirama
