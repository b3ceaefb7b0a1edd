#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>

#include "Geometry.h"
#include "Surface.h"

namespace tikirama {

inline constexpr int ScreenWidth = 558;
inline constexpr int ScreenHeight = 524;

// The client area of the main window. Everything the machine draws goes into
// one 558 x 524 picture, the screen, which this widget shows; a repaint asked
// for by the window system therefore always finds the whole machine. On a
// high-density display the picture is enlarged by a whole factor, pixel for
// pixel, and the widget keeps design pixels as its coordinates.
class MachineScreen : public QWidget {
  Q_OBJECT

 public:
  explicit MachineScreen(QWidget* parent);

  Surface& Picture() { return picture_; }
  const Surface& Picture() const { return picture_; }

  // Puts the given part of the picture on the screen now, without waiting for
  // the event loop (the animations let no events in between their steps).
  void Show(const QRegion& changed);
  void Show(const Rect& changed);

  // A left click (press and release inside the same click area) on one of
  // the two click areas, with the area's index.
  std::function<void(int)> AreaClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Surface picture_;
  std::optional<int> pressedArea_;
};

}  // namespace tikirama
