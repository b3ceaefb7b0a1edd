#pragma once

#include <string>
#include <string_view>

#include "DialogStep.h"
#include "GameSession.h"
#include "MessageBoxes.h"

namespace tikirama {

// The banner-text dialog as the game runs it: one text box showing the
// current banner text and an OK button. OK stores the edited text in
// NewBannerText and closes the dialog; closing it any other way (the frame's
// close box, Escape) leaves NewBannerText alone and counts as a cancel. A front
// end lays out the box and the button and passes OK on.
class BannerTextModel {
 public:
  static constexpr std::string_view Caption = "Change the Banner Text";
  static constexpr std::string_view OkCaption = "&OK";
  // The blanks appended to every confirmed text: the gap between the end of
  // the banner and its next repetition.
  static constexpr int GapBlanks = 20;

  BannerTextModel(GameSession& session, MessageBoxes& messages) : s_(session), messages_(messages) {}

  // The banner text for the box, every line break of it (CR LF, or a lone CR
  // or LF) written as `lineBreak`: "\n" for Qt's boxes, "\r\n" for Windows'.
  std::string BoxText(std::string_view lineBreak) const;

  // OK with the box's text in UTF-8, lines parted by LF or CR LF: NewBannerText
  // becomes the text without blanks at its ends, lines parted by CR LF as in
  // the banner files. A text that with its gap of 20 blanks would not fit a
  // banner file (MaxBannerFileBytes characters) is refused with a message
  // saying how long it may be, and the dialog stays open. The text the box
  // opened with is confirmed as it is, leaving NewBannerText alone.
  DialogStep Confirm(std::string_view boxText);

  // Whether the dialog was closed by OK.
  bool Confirmed() const { return confirmed_; }

  // Whether the text OK confirmed differs from the one the box was opened
  // with; OK on an unchanged text stores nothing.
  bool Changed() const { return changed_; }

 private:
  GameSession& s_;
  MessageBoxes& messages_;
  bool confirmed_ = false;
  bool changed_ = false;
};

}  // namespace tikirama
