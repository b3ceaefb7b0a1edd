/*
 * Describes the banner-text dialog as data: a text box, added empty, and below it the OK button.
 */
#include "BannerTextLayout.h"

namespace tikirama {

DialogLayout BannerTextLayout() {
  using Kind = DialogControl::Kind;
  DialogLayout layout;
  layout.caption = std::string(BannerTextModel::Caption);
  layout.width = 491;
  layout.height = 150;
  layout.look = DialogLayout::Look::Flat;
  layout.titleIcon = false;
  layout.Add(Kind::TextArea, BannerTextControls::TextBox, {16, 8, 457, 97}, {}, {12, Weight::Regular, Slant::Upright});
  // The box ends at 105 and OK fills 112 to 145 of the 150 pixels. isDefault is set through the
  // reference that Add returns.
  layout.Add(Kind::Button, BannerTextControls::Ok, {96, 112, 297, 33}, std::string(BannerTextModel::OkCaption),
             {12, Weight::Bold, Slant::Upright})
      .isDefault = true;
  return layout;
}

}  // namespace tikirama
