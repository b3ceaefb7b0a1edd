#pragma once

#include "BannerTextModel.h"
#include "DialogLayout.h"

namespace tikirama {

// The ids of the banner-text dialog's controls.
struct BannerTextControls {
  enum : int { TextBox = 1, Ok };
};

// The banner-text dialog in the flat look, without an icon: the banner text
// in a box of several lines, which has the focus, above OK, the default
// button. The box's text comes from the model (BoxText).
DialogLayout BannerTextLayout();

}  // namespace tikirama
