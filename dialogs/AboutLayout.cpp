/*
 * Describes the About box as data instead of creating widgets: one function turns a model into a
 * list of controls with ids, places, fonts and texts. The caption and the title lines are read
 * from the model once, at the call. The text area is added without text, since its page changes
 * with the buttons while the layout stays the same.
 */
#include "AboutLayout.h"

namespace tikirama {

namespace {

constexpr FontStyle TextFont{9.75, Weight::Regular, Slant::Upright};
constexpr Colour Teal{0, 128, 128};

}  // namespace

DialogLayout AboutLayout(const AboutModel& model) {
  using Kind = DialogControl::Kind;
  DialogLayout layout;
  layout.caption = model.Caption();
  layout.width = 436;
  layout.height = 313;
  // The page tabs and OK first: Program is first in the tab order.
  for (int i = 0; i < AboutButtonCount; ++i) {
    const auto button = static_cast<AboutButton>(i);
    // The ids run from 1 to 4 and the tops are 40, 104, 168 and 232. Places count from the
    // dialog's corner, not from the frame's; a control is tied to its frame only by the id in its
    // frame field. Each reference from Add is used only before the next Add.
    DialogControl& control =
        layout.Add(button == AboutButton::Ok ? Kind::Button : Kind::PageTab, AboutControls::Of(button),
                   {336, 40 + 64 * i, 89, 49}, std::string(AboutModel::ButtonCaptions[static_cast<std::size_t>(i)]),
                   TextFont);
    control.isDefault = button == AboutButton::Ok;
    control.frame = AboutControls::ButtonFrame;
  }
  DialogControl& area = layout.Add(Kind::TextArea, AboutControls::TextArea, {16, 72, 297, 225}, {}, TextFont);
  area.text = White;
  area.fill = Teal;
  // What is typed here would be used nowhere.
  area.readOnly = true;
  area.frame = AboutControls::TextFrame;
  DialogControl& title = layout.Add(Kind::Label, AboutControls::TitleLine, {48, 24, 233, 25}, model.TitleLine(),
                                    {model.TitleLinePoints(), Weight::Bold, Slant::Upright});
  title.align = DialogControl::Align::Centre;
  title.frame = AboutControls::TextFrame;
  DialogControl& subtitle = layout.Add(Kind::Label, AboutControls::Subtitle, {56, 48, 217, 25}, model.Subtitle(),
                                       {9.75, Weight::Regular, Slant::Italic});
  subtitle.align = DialogControl::Align::Centre;
  subtitle.frame = AboutControls::TextFrame;
  layout.Add(Kind::Picture, AboutControls::LeftIcon, {16, 24, 32, 32}).frame = AboutControls::TextFrame;
  layout.Add(Kind::Picture, AboutControls::RightIcon, {280, 24, 32, 32}).frame = AboutControls::TextFrame;
  layout.Add(Kind::Frame, AboutControls::TextFrame, {8, 8, 313, 297});
  layout.Add(Kind::Frame, AboutControls::ButtonFrame, {328, 8, 105, 297});
  return layout;
}

}  // namespace tikirama
