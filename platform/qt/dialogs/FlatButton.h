#pragma once

#include <QColor>
#include <QPushButton>

namespace tikirama {

// A push button of the flat look: filled with the background colour of input
// fields (white on most desktops) inside a plain one-pixel frame, its caption
// centred. It paints itself rather than take a palette of its own, so that
// dialogs made anew for every opening add nothing to the style's caches.
class FlatButton : public QPushButton {
  Q_OBJECT

 public:
  explicit FlatButton(QWidget* parent = nullptr) : QPushButton(parent) {}

  // The colour it is filled with while not pressed.
  QColor Fill() const { return palette().color(QPalette::Base); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tikirama
