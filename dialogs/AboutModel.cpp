/*
 * Holds the state of the About box without any widgets: the session, by reference, and a copy of
 * the page being shown. Press swaps that page or asks for the box to be closed, and PageLabels
 * reads whatever page is current, so labels taken before a press may no longer fit.
 */
#include "AboutModel.h"

#include "AboutTexts.h"
#include "Blanks.h"

namespace tikirama {

namespace {

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9
    // count as one character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

}  // namespace

AboutModel::AboutModel(const GameSession& session) : s_(session), page_(session.AboutText) {}

std::string AboutModel::Caption() const { return "About " + TrimBlanks(s_.ThemeInfo.AboutName); }

std::string AboutModel::TitleLine() const { return s_.ProductTitle + " " + s_.VersionText; }

double AboutModel::TitleLinePoints() const {
  // Only blanks are trimmed before counting; other characters take room.
  return CharacterCount(TrimBlanks(TitleLine())) > LongTitle ? LongTitlePoints : TitlePoints;
}

std::string AboutModel::Subtitle() const { return AboutSubtitle(); }

std::vector<std::string> AboutModel::PageLabels() const {
  std::vector<std::string> labels;
  std::size_t start = 0;
  while (start <= page_.size()) {
    // The last line has no CR LF, so its end is the page's size, and adding 2 then ends the loop.
    // In "A:\t1\r\nB" the first line ends at 4 and gives "A:"; the second runs from 6 to 7 and
    // gives nothing. A line that starts with a tab gives an empty label.
    const auto end = std::min(page_.find("\r\n", start), page_.size());
    const std::string_view line = std::string_view(page_).substr(start, end - start);
    const auto tab = line.find('\t');
    if (tab != std::string_view::npos) labels.emplace_back(line.substr(0, tab));
    start = end + 2;
  }
  return labels;
}

DialogStep AboutModel::Press(AboutButton button) {
  switch (button) {
    case AboutButton::Program: page_ = s_.AboutText; break;
    case AboutButton::Company: page_ = CompanyText(); break;
    case AboutButton::Internet: page_ = InternetText(); break;
    case AboutButton::Ok: return DialogStep::Close;
  }
  return DialogStep::Stay;
}

}  // namespace tikirama
