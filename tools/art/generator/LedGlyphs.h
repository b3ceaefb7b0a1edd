#pragma once

#include <QColor>
#include <QImage>

#include <optional>

namespace tikirama::art {

// The jackpot display's glyphs: twelve 32 x 42 cells in red on black, the
// digits 0 to 9, a blank and the decimal point in the last ten columns.
QImage LargeLedGlyphs();

// The small counters' glyphs: twelve 16 x 21 cells on black in one lit colour.
// When an unlit colour is given every digit shows its dark segments in it, as
// a real display whose segments are visible when off.
QImage SmallLedGlyphs(QColor lit, std::optional<QColor> unlit);

}  // namespace tikirama::art
