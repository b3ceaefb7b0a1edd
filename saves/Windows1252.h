#pragma once

#include <string>
#include <string_view>

namespace tikirama {

// Banner and saved-game files hold one byte per character in Windows-1252,
// the code page of the platform the game came from; the game keeps text in
// UTF-8. Bytes that Windows-1252 leaves undefined read as the C1 control of
// the same number, so every file reads and writes back unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold are written as "?".
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace tikirama
