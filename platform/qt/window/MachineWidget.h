#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "ClickAreas.h"
#include "Geometry.h"
#include "Surface.h"

namespace tikirama {

// The client area of the main window: it shows the machine's 558 x 524
// picture, which the machine keeps whole, so a repaint asked for by the
// window system always finds everything. On a high-density display the
// picture is enlarged by a whole factor, pixel for pixel, and the widget
// keeps the picture's pixels as its coordinates.
class MachineWidget : public QWidget {
  Q_OBJECT

 public:
  // `clicked` receives the picture pixel of a left click (press and release
  // inside the same click area).
  MachineWidget(const Surface& picture, std::function<void(Point)> clicked, QWidget* parent);

  // Puts a part of the picture on the screen now, without waiting for the
  // event loop.
  void Show(Rect changed);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const Surface& picture_;
  std::function<void(Point)> clicked_;
  std::optional<ClickArea> pressedArea_;
};

}  // namespace tikirama
