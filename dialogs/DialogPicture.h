#pragma once

#include <optional>

#include "DialogLayout.h"
#include "FileStore.h"
#include "PixelBuffer.h"

namespace tikirama {

// What a picture control of a layout shows: the pixels the game gave it, or
// else the wild symbol (symbol 0) of the payoff-table sheet it names, read
// through the file store. Nothing when
// the control names no sheet, or when the sheet cannot be read or is too
// small to hold the symbol; the front end then shows the main window's icon.
std::optional<PixelBuffer> DialogPicture(const DialogControl& control, const FileStore& files);

}  // namespace tikirama
