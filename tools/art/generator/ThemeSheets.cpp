#include "ThemeSheets.h"

#include <utility>

#include "Paint.h"
#include "SymbolTile.h"

namespace tikirama::art {

namespace {

ThemeSymbols Symbols(int theme) {
  switch (theme) {
    case 0: return TropicalSymbols();
    case 1: return CoralSymbols();
    default: return SafariSymbols();
  }
}

// The payoff panel behind the payoff-table symbols of each theme, so that the
// small tiles melt into it.
QColor PanelColour(int theme) {
  switch (theme) {
    case 0: return {0, 255, 255};
    case 1: return {0, 0, 128};
    default: return {128, 64, 0};
  }
}

QImage Sheet(const ThemeSymbols& symbols, int tile, QColor background) {
  QImage sheet = Canvas(3 * tile, 3 * tile, background);
  QPainter painter(&sheet);
  for (int code = 0; code < 8; ++code) {
    painter.drawImage(tile * (code % 3), tile * (code / 3),
                      SymbolTile(symbols[static_cast<std::size_t>(code)], tile, background));
  }
  return sheet;
}

}  // namespace

QImage ReelSheet(int theme) { return Sheet(Symbols(theme), 64, Qt::white); }

QImage PaySheet(int theme) {
  ThemeSymbols symbols = Symbols(theme);
  // The Safari payoff table shows the row paying for three of code 7 in cell
  // 6 and the bonus row of code 6 in cell 7.
  if (theme == 2) std::swap(symbols[6], symbols[7]);
  return Sheet(symbols, 32, PanelColour(theme));
}

}  // namespace tikirama::art
