#include "Lettering.h"

#include <QFont>

namespace tikirama::art {

QPainterPath Lettering(const QString& text, double pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(100);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  // Drawn large and scaled, so the outlines do not depend on the hinting of
  // one particular size.
  QPainterPath path;
  path.addText(0, 0, font, text);
  QTransform scale;
  scale.scale(pixelSize / 100.0, pixelSize / 100.0);
  return scale.map(path);
}

QPainterPath CentredLettering(const QString& text, double pixelSize, QPointF centre, bool bold) {
  const QPainterPath path = Lettering(text, pixelSize, bold);
  return path.translated(centre - path.boundingRect().center());
}

}  // namespace tikirama::art
