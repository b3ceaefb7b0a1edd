#pragma once

#include <string>
#include <string_view>

#include "GameSession.h"

namespace tikirama {

// The game's manual: HTML of our own in the program's folder, under the help
// file's old name.
inline constexpr std::string_view ManualTitle = TIKIRAMA_PRODUCT " Manual";
// The anchor at the top of the manual, before its table of contents.
inline constexpr std::string_view ManualContentsAnchor = "contents";

std::string ManualPath(const GameSession& s);

// What the viewer shows, in one line, instead of a manual it cannot show.
std::string ManualMissingText(const std::string& path);
std::string ManualUnreadableText(const std::string& path);

}  // namespace tikirama
