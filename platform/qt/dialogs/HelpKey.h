#pragma once

#include <QObject>

#include "GameSession.h"
#include "DialogViews.h"

namespace tikirama {

// F1 in any window of the program opens the manual. The start-up installs
// one HelpKey on the application; it takes the F1 key before any window sees
// it and shows the program's manual viewer.
class HelpKey : public QObject {
  Q_OBJECT

 public:
  HelpKey(const GameSession& session, ManualView& manual, QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const GameSession& s_;
  ManualView& manual_;
};

}  // namespace tikirama
