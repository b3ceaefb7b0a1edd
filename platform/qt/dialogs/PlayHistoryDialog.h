#pragma once

#include <QIcon>

#include "LaidOutDialog.h"

namespace tikirama {

// The Qt Play History dialog, laid out from the game's layout of it. OK,
// Enter or Escape closes it.
class PlayHistoryDialog : public LaidOutDialog {
  Q_OBJECT

 public:
  PlayHistoryDialog(const DialogLayout& layout, const QIcon& icon, QWidget* parent = nullptr);
};

}  // namespace tikirama
