#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "DialogStep.h"
#include "GameSession.h"

namespace tikirama {

// The About box's four buttons, in their order on the box.
enum class AboutButton { Program, Company, Internet, Ok };
inline constexpr int AboutButtonCount = 4;

// The About box as the game runs it: the product's title and version between
// two copies of the main window's icon, and a text area that the buttons
// Program, Company and Internet switch between the description of the program
// and the maker's contacts. OK closes it. Every opening starts with the
// description. A front end lays out the controls and passes the presses on.
class AboutModel {
 public:
  static constexpr std::array<std::string_view, AboutButtonCount> ButtonCaptions = {"&Program", "&Company",
                                                                                    "&Internet", "&OK"};
  // The sizes of the title line's font, in points: a title line longer than
  // LongTitle characters, without its surrounding blanks, takes the small one
  // so that it still fits between the icons.
  static constexpr double TitlePoints = 12;
  static constexpr double LongTitlePoints = 8;
  static constexpr std::size_t LongTitle = 20;
  // The room, in pixels, between the widest label of a page and the column
  // of its values.
  static constexpr int LabelGap = 12;

  explicit AboutModel(const GameSession& session);

  // "About " and the current theme's name.
  std::string Caption() const;
  // The product title and the version.
  std::string TitleLine() const;
  double TitleLinePoints() const;
  std::string Subtitle() const;

  // What the text area shows, lines parted by CR LF.
  const std::string& PageText() const { return page_; }

  // The labels of the shown page: what stands before a tab on its lines. A
  // front end puts its tab stop past the widest of them, so that every value
  // starts in one column and stays whole.
  std::vector<std::string> PageLabels() const;

  DialogStep Press(AboutButton button);

 private:
  const GameSession& s_;
  std::string page_;
};

}  // namespace tikirama
