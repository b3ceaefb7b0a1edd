#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tikirama::web {

// A modal dialog as the page draws it: a caption, lines of text, at most one
// text box and a row of buttons, handed to the page as JSON. The dialogs'
// models fill it; the page lays it out with its own HTML controls and
// answers each press with the button's number and the text box's text.
struct DialogButton {
  int number;
  std::string caption;  // with "&" before its mnemonic letter
  bool isDefault = false;
};

struct DialogLine {
  std::string text;
  std::string label;  // a label column before the text, when not empty
  double points = 0;  // the size of its font; 0 for the dialog's own
  bool bold = false;
};

struct DialogDescription {
  std::string kind;  // "loadSave", "bannerText", "about", "catalog" or "warning"
  std::string caption;
  std::vector<DialogLine> lines;
  std::vector<DialogButton> slotButtons;  // a column of buttons above the rest
  std::string boxLabel;
  std::string boxText;
  bool hasBox = false;
  bool boxMultiline = false;
  int boxSelection = 0;  // the box's text selected from the start for so many UTF-16 units
  std::vector<DialogButton> buttons;
};

// The press the page reports for Escape and the close box.
inline constexpr int CancelPress = -1;

// The description as JSON, UTF-8.
std::string DialogJson(const DialogDescription& dialog);

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view utf8);

}  // namespace tikirama::web
