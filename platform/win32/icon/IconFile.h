#pragma once

#include <string>
#include <vector>

#include "PixelBuffer.h"

namespace tikirama::win32 {

// The bytes of a Windows icon file (.ico) holding these pictures, each as a
// 32-bit picture with its alpha channel (the top byte of every pixel) and an
// all-clear mask. Pictures of 1 to 256 pixels a side.
std::string IconFile(const std::vector<PixelBuffer>& pictures);

// The picture at half its size, every pixel the average of the four it
// stands for (alpha included); an odd last row or column is dropped.
PixelBuffer HalfSize(const PixelBuffer& picture);

}  // namespace tikirama::win32
