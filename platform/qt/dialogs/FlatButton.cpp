/*
 * Paints the button in layers, each over the last: fill, frame, caption, focus rectangle. Pressing
 * changes the fill and shifts the caption one pixel right and down.
 */
#include "FlatButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace tikirama {

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, isDown() ? palette().color(QPalette::Midlight) : Fill());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  // A one-pixel pen draws one pixel beyond the given width and height, so a button 80 wide passes
  // 79 to keep its right edge visible.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  // The default button's frame is one pixel stronger, as Enter will press it.
  if (isDefault()) painter.drawRect(area.adjusted(1, 1, -2, -2));
  const QRect inside = area.adjusted(3, 3, -3, -3);
  style()->drawItemText(&painter, inside.translated(isDown() ? 1 : 0, isDown() ? 1 : 0),
                        Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                        QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = inside;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace tikirama
