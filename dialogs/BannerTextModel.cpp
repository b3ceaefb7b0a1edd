#include "BannerTextModel.h"

#include "Blanks.h"
#include "FileLimits.h"
#include "Windows1252.h"

namespace tikirama {

namespace {

// The text with every line break (CR LF, CR or LF) written as `lineBreak`.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += lineBreak;
    } else if (text[i] == '\n') {
      out += lineBreak;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string BannerTextModel::BoxText(std::string_view lineBreak) const {
  return WithLineBreaks(s_.BannerText, lineBreak);
}

DialogStep BannerTextModel::Confirm(std::string_view boxText) {
  const std::string text = WithLineBreaks(boxText, "\r\n");
  confirmed_ = false;
  changed_ = text != WithLineBreaks(s_.BannerText, "\r\n");
  // The text as it was, however long, is kept as it was.
  if (!changed_) {
    confirmed_ = true;
    return DialogStep::Close;
  }
  const std::string trimmed = TrimBlanks(text);
  constexpr std::size_t MostCharacters = MaxBannerFileBytes - GapBlanks;
  // Counted as the file will hold it: a byte for each character, and for
  // each stray byte that is no character.
  if (const std::size_t characters = Utf8ToWindows1252(trimmed).size(); characters > MostCharacters) {
    messages_.Warn("Banner Text Too Long", "The banner text has " + std::to_string(characters) +
                                               " characters; a banner can hold at most " +
                                               std::to_string(MostCharacters) +
                                               ". Please shorten it and press OK again.");
    return DialogStep::Stay;
  }
  s_.NewBannerText = trimmed + std::string(GapBlanks, ' ');
  confirmed_ = true;
  return DialogStep::Close;
}

}  // namespace tikirama
