/*
 * Turns a CatalogModel into a DialogLayout of fixed pixel places. The constants derive from one
 * another, so a change to the margin, the row height or the number of games moves the text, the
 * button and the dialog's height along.
 */
#include "CatalogLayout.h"

#include "TileAddress.h"

namespace tikirama {

namespace {

constexpr int Width = 500;
constexpr int Margin = 12;
constexpr int FirstRow = 42;
constexpr int RowHeight = 56;
constexpr int TextLeft = Margin + PayTile + Margin;
constexpr int TextWidth = Width - TextLeft - Margin;
constexpr int LineHeight = 18;
// With three games this is 42 + 56 * 3 + 4 = 214, which makes the dialog 214 + 26 + 12 = 252
// pixels high.
constexpr int ButtonTop = FirstRow + RowHeight * ThemeCount + 4;
constexpr FontStyle LineFont{9.75, Weight::Regular, Slant::Upright};

}  // namespace

DialogLayout CatalogLayout(const CatalogModel& model) {
  using Kind = DialogControl::Kind;
  DialogLayout layout;
  layout.caption = std::string(CatalogModel::Caption);
  layout.width = Width;
  layout.height = ButtonTop + 26 + Margin;
  layout.Add(Kind::Button, CatalogControls::Ok, {Width - Margin - 84, ButtonTop, 84, 26},
             std::string(CatalogModel::OkCaption), LineFont)
      .isDefault = true;
  layout.Add(Kind::Label, CatalogControls::Heading, {Margin, 10, Width - 2 * Margin, 24}, model.Heading(),
             {12, Weight::Bold, Slant::Upright});
  for (int game = 0; game < ThemeCount; ++game) {
    const CatalogEntry& entry = model.Entries()[static_cast<std::size_t>(game)];
    // Rows start at 42, 98 and 154. The name's 18 pixels and the description's 36 fill 54 of the
    // 56, so a larger LineHeight needs a larger RowHeight.
    const int top = FirstRow + RowHeight * game;
    layout.Add(Kind::Picture, CatalogControls::Picture(game), {Margin, top, PayTile, PayTile}).picture =
        entry.IconSheetPath;
    layout.Add(Kind::Label, CatalogControls::Name(game), {TextLeft, top, TextWidth, LineHeight}, entry.Name,
               {9.75, Weight::Bold, Slant::Upright});
    // Room for a second line where a desktop's font is wider than the game's.
    layout.Add(Kind::Label, CatalogControls::Description(game), {TextLeft, top + LineHeight, TextWidth, 2 * LineHeight},
               entry.Description, LineFont)
        .wraps = true;
  }
  return layout;
}

}  // namespace tikirama
