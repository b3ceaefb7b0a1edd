#include "LedDisplaysCells.h"

#include <string>

namespace tikirama {

namespace {

// A narrow cell is a quarter of a glyph wide, so every display is a whole
// number of narrow cells wide.
constexpr int NarrowPerGlyph = 4;

// Right-aligned digits of a non-negative number over `positions` glyph cells;
// with ShowUnits::Always a value of 0 still lights the units digit.
enum class ShowUnits { Always, OnlyWhenNonZero };

void AppendDigits(std::vector<LedCell>& cells, std::int64_t value, int positions, ShowUnits units) {
  const std::string digits =
      (value == 0 && units == ShowUnits::OnlyWhenNonZero) ? std::string() : std::to_string(value);
  const int blanks = positions - static_cast<int>(digits.size());
  for (int k = 0; k < blanks; ++k) cells.push_back({BlankGlyph, CellWidth::Glyph});
  for (const char digit : digits) cells.push_back({digit - '0', CellWidth::Glyph});
}

bool Fits(std::int64_t value, int positions) {
  return value >= 0 && std::to_string(value).size() <= static_cast<std::size_t>(positions);
}

}  // namespace

std::vector<LedCell> OverflowCells(int glyphPositions, int extraNarrow) {
  std::vector<LedCell> cells;
  const int narrowCells = glyphPositions * NarrowPerGlyph + extraNarrow;
  for (int k = 0; k < narrowCells; ++k) {
    cells.push_back({k % 2 == 0 ? BlankGlyph : PointGlyph, CellWidth::Narrow});
  }
  return cells;
}

std::vector<LedCell> MoneyCells(Cents value, int integerPositions) {
  constexpr int decimalPositions = 2;
  std::vector<LedCell> cells;
  if (value < 0) return OverflowCells(integerPositions + decimalPositions, 1);
  const std::int64_t whole = value / CentsPerCredit;
  if (Fits(whole, integerPositions)) {
    const std::int64_t cents = value % CentsPerCredit;
    AppendDigits(cells, whole, integerPositions, ShowUnits::Always);
    cells.push_back({PointGlyph, CellWidth::Narrow});
    cells.push_back({static_cast<int>(cents / 10), CellWidth::Glyph});
    cells.push_back({static_cast<int>(cents % 10), CellWidth::Glyph});
    return cells;
  }
  if (Fits(whole, integerPositions + decimalPositions)) {
    // The dark point position goes to the left end, so the whole number stays
    // in one unbroken row of digits ending at the display's right edge.
    cells.push_back({BlankGlyph, CellWidth::Narrow});
    AppendDigits(cells, whole, integerPositions + decimalPositions, ShowUnits::Always);
    return cells;
  }
  return OverflowCells(integerPositions + decimalPositions, 1);
}

std::vector<LedCell> CountCells(std::int64_t value, int positions) {
  if (!Fits(value, positions)) return OverflowCells(positions, 0);
  std::vector<LedCell> cells;
  AppendDigits(cells, value, positions, ShowUnits::Always);
  return cells;
}

std::vector<LedCell> AmountCells(std::int64_t amount, int positions) {
  if (!Fits(amount, positions)) return OverflowCells(positions, 0);
  std::vector<LedCell> cells;
  AppendDigits(cells, amount, positions, ShowUnits::OnlyWhenNonZero);
  return cells;
}

}  // namespace tikirama
