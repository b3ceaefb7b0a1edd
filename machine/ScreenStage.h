#pragma once

#include "Geometry.h"
#include "MachineDrawing.h"
#include "MachineHost.h"
#include "SpinAnimation.h"

namespace tikirama {

// The spin animation's stage on the machine: every copy goes into the
// machine's picture, and each finished step is put on the screen at once, as
// the one rectangle that holds all it changed.
class ScreenStage : public SpinStage {
 public:
  ScreenStage(MachineView view, MachineHost& host) : view_(view), host_(host) {}

  void Copy(int x, int y, int w, int h, const Surface& src, int sx, int sy) override;
  void DrawPayLine() override;
  void Present() override;

 private:
  MachineView view_;
  MachineHost& host_;
  Rect changed_;
};

}  // namespace tikirama
