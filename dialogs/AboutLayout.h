#pragma once

#include "AboutModel.h"
#include "DialogLayout.h"

namespace tikirama {

// The ids of the About box's controls: the page tabs Program, Company and
// Internet and the OK button are FirstButton + their AboutButton.
struct AboutControls {
  enum : int {
    FirstButton = 1,
    TextArea = FirstButton + AboutButtonCount,
    TitleLine,
    Subtitle,
    LeftIcon,
    RightIcon,
    TextFrame,
    ButtonFrame,
  };
  static constexpr int Of(AboutButton button) { return FirstButton + static_cast<int>(button); }
};

// The About box: on the left, in a frame, the title line and the subtitle
// between two copies of the main window's icon above the teal text area; on
// the right, in a frame, the page tabs Program (which has the focus),
// Company and Internet and OK, the default button. The text area shows the
// model's PageText, with one tab stop LabelGap pixels past the widest of the
// model's PageLabels, and cannot be edited.
DialogLayout AboutLayout(const AboutModel& model);

}  // namespace tikirama
