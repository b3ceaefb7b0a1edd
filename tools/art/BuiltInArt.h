#pragma once

#include <span>

#include "StoredPicture.h"

namespace tikirama::art {

// The pixels of every built-in picture, as the art generator drew them into
// the source file it writes at build time; named as in BuiltInPictures().
std::span<const StoredPicture> BuiltInArt();

}  // namespace tikirama::art
