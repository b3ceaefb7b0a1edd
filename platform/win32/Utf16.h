#pragma once

#include <string>
#include <string_view>

namespace tikirama::win32 {

// The game keeps its texts and paths in UTF-8; Windows wants UTF-16 for its
// wide-character calls. Invalid sequences become U+FFFD either way.
std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

}  // namespace tikirama::win32
