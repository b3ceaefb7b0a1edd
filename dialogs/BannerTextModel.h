#pragma once

#include <string>
#include <string_view>

#include "DialogStep.h"
#include "GameSession.h"

namespace tikirama {

// The banner-text dialog as the game runs it: one text box showing the
// current banner text and an OK button. OK stores the edited text in
// BannerEdit and closes the dialog; closing it any other way (the frame's
// close box, Escape) leaves BannerEdit alone and counts as a cancel. A front
// end lays out the box and the button and passes OK on.
class BannerTextModel {
 public:
  static constexpr std::string_view Caption = "Change the Banner Text";
  static constexpr std::string_view OkCaption = "&OK";
  // The blanks appended to every confirmed text: the gap between the end of
  // the banner and its next repetition.
  static constexpr int GapBlanks = 20;

  explicit BannerTextModel(GameSession& session) : s_(session) {}

  // The banner text for the box, every line break of it (CR LF, or a lone CR
  // or LF) written as `lineBreak`: "\n" for Qt's boxes, "\r\n" for Windows'.
  std::string BoxText(std::string_view lineBreak) const;

  // OK with the box's text in UTF-8, lines parted by LF or CR LF: BannerEdit
  // becomes the text without blanks at its ends, lines parted by CR LF as in
  // the banner files, cut so that with its gap of 20 blanks it still fits what
  // a banner file is read back with.
  DialogStep Confirm(std::string_view boxText);

  // Whether the dialog was closed by OK.
  bool Confirmed() const { return confirmed_; }

 private:
  GameSession& s_;
  bool confirmed_ = false;
};

}  // namespace tikirama
