/*
 * Lays out the load and save dialog in its opening state: Cancel is the default button, while OK,
 * the name label and the name box exist but are hidden.
 */
#include "LoadSaveLayout.h"

namespace tikirama {

namespace {

constexpr FontStyle SlotFont{8.25, Weight::Regular, Slant::Upright};
constexpr FontStyle DialogFont{8.25, Weight::Bold, Slant::Upright};
constexpr FontStyle NameLabelFont{9.75, Weight::Bold, Slant::Upright};
constexpr Colour LightGrey{192, 192, 192};
constexpr Colour Blue{0, 0, 255};

}  // namespace

DialogLayout LoadSaveLayout(const LoadSaveModel& model) {
  using Kind = DialogControl::Kind;
  DialogLayout layout;
  layout.caption = std::string(model.Caption());
  layout.width = 312;
  layout.height = 273;
  layout.fill = LightGrey;
  layout.font = DialogFont;
  for (int slot = 0; slot < SlotCount; ++slot) {
    // Five slots to a column: slot 7 is in column 1, row 2, at left 160 and top 40 + 32 * 2 = 104.
    // Columns after the first share one left edge, so more than ten slots would overlap.
    const int column = slot / 5;
    const int row = slot % 5;
    layout.Add(Kind::Slot, LoadSaveControls::FirstSlot + slot, {column == 0 ? 8 : 160, 40 + 32 * row, 145, 25},
               model.SlotName(slot), SlotFont);
  }
  layout.Add(Kind::Button, LoadSaveControls::Cancel, {24, 224, 113, 33}, std::string(LoadSaveModel::CancelCaption),
             DialogFont)
      .isDefault = true;
  layout.Add(Kind::Button, LoadSaveControls::Ok, {176, 224, 113, 33}, std::string(LoadSaveModel::OkCaption),
             DialogFont)
      .shown = false;
  // The reference must be used before the next Add, which may move the controls.
  DialogControl& label = layout.Add(Kind::Label, LoadSaveControls::NameLabel, {8, 8, 129, 25},
                                    std::string(LoadSaveModel::NameLabel), NameLabelFont);
  label.text = Blue;
  label.shown = false;
  layout.Add(Kind::EditBox, LoadSaveControls::NameBox, {144, 8, 161, 19}, {}, DialogFont).shown = false;
  return layout;
}

}  // namespace tikirama
