#pragma once

#include <QIcon>
#include <filesystem>

#include "Graphics.h"

namespace tikirama {

// The main window's icon: the game's desktop icon in each size the build
// writes beside the data files (tikirama-16.png to tikirama-128.png), so
// that window lists and task bars show a picture drawn for their size.
// Without any of those files, the built-in icon of `graphics`. Called by
// main once the window is made.
QIcon WindowIcon(const std::filesystem::path& dataFolder, const Graphics& graphics);

}  // namespace tikirama
