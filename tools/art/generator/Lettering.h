#pragma once

#include <QPainterPath>
#include <QString>

namespace tikirama::art {

// Text turned into outlines in the game's typeface, Liberation Sans, so that it
// can be filled, stroked and shaded like any other shape.
QPainterPath Lettering(const QString& text, double pixelSize, bool bold = true);

// The same, moved so that its bounding box is centred on a point.
QPainterPath CentredLettering(const QString& text, double pixelSize, QPointF centre, bool bold = true);

}  // namespace tikirama::art
