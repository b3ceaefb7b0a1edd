#pragma once

#include <string>
#include <string_view>

namespace tikirama {

// The text without the spaces at its beginning and end, as the game compares
// and shows theme names, file stems, game names and banner texts. Only spaces
// count as blanks: tabs and line breaks at the ends are part of the text.
inline std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace tikirama
