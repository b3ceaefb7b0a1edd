#include "GameFont.h"

#include <QString>

namespace tikirama {

QFont GameFont(const FontStyle& style) {
  QFont font(QString::fromLatin1(GameTypeface));
  font.setStyleHint(QFont::SansSerif);
  // Points become pixels at the 96 dots per inch of every picture, rounded to
  // whole pixels as a Windows font of that size is (10 points are 13 pixels).
  font.setPointSizeF(style.points);
  font.setBold(style.weight == Weight::Bold);
  font.setItalic(style.slant == Slant::Italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace tikirama
