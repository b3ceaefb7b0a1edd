#include "BannerTextModel.h"

#include "BannerFile.h"
#include "Blanks.h"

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

// The UTF-8 text cut to at most `limit` characters, never inside one.
std::string CutToCharacters(std::string text, std::size_t limit) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters++ == limit) {
      text.resize(i);
      break;
    }
  }
  return text;
}

}  // namespace

std::string BannerTextModel::BoxText(std::string_view lineBreak) const {
  return WithLineBreaks(s_.BannerText, lineBreak);
}

DialogStep BannerTextModel::Confirm(std::string_view boxText) {
  // A banner file holds one byte per character, so characters are counted.
  const std::string trimmed = TrimBlanks(WithLineBreaks(boxText, "\r\n"));
  s_.BannerEdit = CutToCharacters(trimmed, MaxBannerBytes - GapBlanks) + std::string(GapBlanks, ' ');
  confirmed_ = true;
  return DialogStep::Close;
}

}  // namespace tikirama
