#pragma once

#include <QRegion>

#include "MachineDrawing.h"
#include "MachineScreen.h"
#include "SpinAnimation.h"

namespace tikirama {

// The spin animation's stage on the real window: every copy goes into the
// screen picture, and each finished step is put on the screen at once.
class ScreenStage : public SpinStage {
 public:
  ScreenStage(MachineScreen& screen, MachineView view) : screen_(screen), view_(view) {}

  void Copy(int x, int y, int w, int h, const Surface& src, int sx, int sy) override;
  void DrawPayLine() override;
  void Present() override;

 private:
  MachineScreen& screen_;
  MachineView view_;
  QRegion changed_;
};

}  // namespace tikirama
