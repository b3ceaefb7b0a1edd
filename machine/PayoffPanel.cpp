#include "PayoffPanel.h"

#include <array>
#include <cstdint>

#include "Drawing.h"
#include "LedDisplays.h"
#include "MachineDrawing.h"
#include "TileAddress.h"

namespace tikirama {

namespace {

constexpr int RowHeight = 32;
constexpr int RowsPerColumn = 4;
constexpr int AmountOffsetX = 89;
constexpr int AmountOffsetY = 5;
// The amount fields take their blank one column left of the displays' blank.
constexpr int AmountBlankX = 159;

// One icon of a payoff row: the cell of the payoff picture and its x from the
// row's left edge.
struct RowIcon {
  int cell;
  int dx;
};

void CopyIcon(MachineView v, int cell, int x, int y) {
  const TileRect tile = TileAddress(cell, PayTile);
  CopyRect(v.screen, x, y, PayTile, PayTile, v.g.PayBitmap, tile.x, tile.y);
}

// The icons of a row, in the order they are drawn; later icons cover the
// overlapping edge of earlier ones.
std::array<RowIcon, 3> ThreeIcons(int theme, int row) {
  const int step = theme == 0 ? 27 : 28;
  if (theme == 1 && row == 6) return {{{5, 0}, {5, step}, {7, 2 * step}}};
  if (theme == 1 && row == 7) return {{{5, 0}, {7, step}, {7, 2 * step}}};
  return {{{row, 0}, {row, step}, {row, 2 * step}}};
}

// The bonus row of the themes with a bonus shows its symbol once; its captions
// are printed beside it by the repaint.
bool IsBonusRow(int theme, int row) { return theme != 1 && row == PayRowCount - 1; }

Rect DrawRowAmount(MachineView v, int row, std::int64_t amount) {
  const auto field = RowAmountField(v.s.CurrentTheme, row);
  if (!field) return {};
  LedFace face = SmallLedFace(v.g);
  face.blankX = AmountBlankX;
  return DrawLedCells(v.screen, field->origin.x, field->origin.y, face,
                      AmountCells(amount, field->positions));
}

}  // namespace

Colour PayoffPanelColour(int theme) {
  switch (theme) {
    case 0: return {0, 255, 255};
    case 1: return {0, 0, 128};
    default: return {128, 64, 0};
  }
}

Point PayRowOrigin(int row) {
  return {row < RowsPerColumn ? 36 : 190, 285 + RowHeight * (row % RowsPerColumn)};
}

std::optional<AmountField> RowAmountField(int theme, int row) {
  if (row < 0 || row >= PayRowCount || IsBonusRow(theme, row)) return std::nullopt;
  const Point origin = PayRowOrigin(row);
  return AmountField{{origin.x + AmountOffsetX, origin.y + AmountOffsetY}, row < RowsPerColumn ? 4 : 3};
}

Rect DrawPayIcons(MachineView v) {
  // Until a theme's payoff picture has been loaded there are no icons to show.
  if (v.g.PayBitmap.Pixels().Empty()) return {};
  Rect changed;
  for (int row = 0; row < PayRowCount; ++row) {
    const Point origin = PayRowOrigin(row);
    if (IsBonusRow(v.s.CurrentTheme, row)) {
      CopyIcon(v, row, origin.x + 5, origin.y);
      changed = changed.United({origin.x + 5, origin.y, PayTile, PayTile});
      continue;
    }
    for (const RowIcon& icon : ThreeIcons(v.s.CurrentTheme, row)) {
      CopyIcon(v, icon.cell, origin.x + icon.dx, origin.y);
      changed = changed.United({origin.x + icon.dx, origin.y, PayTile, PayTile});
    }
  }
  return changed;
}

Rect ShowRowAmount(MachineView v, int row, int amount) { return DrawRowAmount(v, row, amount); }

Rect ShowPayAmounts(MachineView v, int wager) {
  Rect changed;
  for (int row = 0; row < PayRowCount; ++row) {
    const std::int64_t multiplier = v.s.PayMultiplier[static_cast<std::size_t>(row)];
    changed = changed.United(DrawRowAmount(v, row, wager * multiplier));
  }
  return changed;
}

}  // namespace tikirama
