#pragma once

#include <QWidget>

#include "Geometry.h"
#include "Machine.h"

namespace tikirama {

// The client area of the main window: it shows the machine's 558 x 524
// picture, which the machine keeps whole, so a repaint asked for by the
// window system always finds everything. On a high-density display the
// picture is enlarged by a whole factor, pixel for pixel, and the widget
// keeps the picture's pixels as its coordinates.
class MachineWidget : public QWidget {
  Q_OBJECT

 public:
  // Shows the machine's picture and hands it every press and release of a
  // mouse button at its pixel; `machine` outlives the widget.
  MachineWidget(Machine& machine, QWidget* parent);

  // Puts a part of the picture on the screen now, without waiting for the
  // event loop.
  void Show(Rect changed);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Machine& machine_;
  const Surface& picture_;
};

}  // namespace tikirama
