#include "ThemeSheets.h"

#include <algorithm>
#include <optional>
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

// The pixels free around a symbol: on the reels they part it from the symbols
// above and below; on the payoff table they keep a symbol and its halo clear
// of the tile's edge.
constexpr double ReelMargin = 3.0;
constexpr double PayMargin = 2.0;

// A ring around every payoff symbol in a colour that stands out from its
// panel: light on the dark blue and brown panels, where black outlines would
// vanish, and dark on the bright cyan one, where the glows and sun rays of
// the symbols would melt into it.
QColor HaloColour(int theme) {
  switch (theme) {
    case 0: return {0, 50, 70};
    case 1: return {190, 225, 255};
    default: return {255, 236, 190};
  }
}

// The symbol with a one-pixel ring of the halo colour around its silhouette.
QImage Haloed(const QImage& symbol, QColor halo) {
  QImage ring = Canvas(symbol.width(), symbol.height(), Qt::transparent);
  for (int y = 0; y < symbol.height(); ++y) {
    for (int x = 0; x < symbol.width(); ++x) {
      int alpha = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (symbol.rect().contains(x + dx, y + dy)) alpha = std::max(alpha, qAlpha(symbol.pixel(x + dx, y + dy)));
        }
      }
      QColor colour = halo;
      colour.setAlpha(alpha);
      ring.setPixelColor(x, y, colour);
    }
  }
  QPainter painter(&ring);
  painter.drawImage(0, 0, symbol);
  return ring;
}

QImage Sheet(const ThemeSymbols& symbols, int tile, QColor background, double margin,
             std::optional<QColor> halo) {
  QImage sheet = Canvas(3 * tile, 3 * tile, background);
  QPainter painter(&sheet);
  for (int code = 0; code < 8; ++code) {
    const QImage symbol = SymbolPicture(symbols[static_cast<std::size_t>(code)], tile, margin);
    painter.drawImage(tile * (code % 3), tile * (code / 3), halo ? Haloed(symbol, *halo) : symbol);
  }
  return sheet;
}

}  // namespace

QImage ReelSheet(int theme) { return Sheet(Symbols(theme), 64, Qt::white, ReelMargin, std::nullopt); }

QImage PaySheet(int theme) {
  ThemeSymbols symbols = Symbols(theme);
  // The Safari payoff table shows the row paying for three of code 7 in cell
  // 6 and the bonus row of code 6 in cell 7.
  if (theme == 2) std::swap(symbols[6], symbols[7]);
  return Sheet(symbols, 32, PanelColour(theme), PayMargin, HaloColour(theme));
}

}  // namespace tikirama::art
