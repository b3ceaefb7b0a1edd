#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "PixelBuffer.h"

namespace tikirama {

// Reads a Windows bitmap held in memory: the picture, or a sentence saying
// what is wrong with the file. The file's structure is checked first, so a
// file cut short is refused rather than read past its end. Every form a paint
// program writes is read: 1, 4 and 8 bits with a colour table (the last two
// also run-length coded), 16 and 32 bits with or without colour masks, and
// 24 bits; each colour channel is widened to span 0 to 255.
std::variant<PixelBuffer, std::string> ReadBmp(std::string_view file);

}  // namespace tikirama
