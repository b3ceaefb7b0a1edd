#pragma once

#include <QSize>
#include <QWidget>

#include "Geometry.h"
#include "Machine.h"
#include "ShownPicture.h"

namespace tikirama {

// The client area of the main window: it shows the machine's 558 x 524
// picture, which the machine keeps whole, so a repaint asked for by the
// window system always finds everything. On a high-density display the
// picture is enlarged by a whole factor, pixel for pixel, and the widget
// keeps the picture's pixels as its coordinates. Where the window would not
// fit the screen, the main window has the picture shown smaller, smoothly
// reduced, and clicks are mapped back onto the picture's pixels.
class MachineWidget : public QWidget {
  Q_OBJECT

 public:
  // Shows the machine's picture and hands it every press and release of a
  // mouse button at its pixel; `machine` outlives the widget.
  MachineWidget(Machine& machine, QWidget* parent);

  // Puts a part of the picture (in the picture's pixels) on the screen now,
  // without waiting for the event loop.
  void Show(Rect changed);

  // Shows the picture at `size` from now on: the picture's own size, or a
  // smaller one of the same shape.
  void ShowAtSize(QSize size);
  const ShownPicture& Shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Point PicturePixel(const QMouseEvent& event) const;

  Machine& machine_;
  const Surface& picture_;
  ShownPicture shown_;
};

}  // namespace tikirama
