// Build tool of the native build: makes the Windows program's icon file from
// the game's built-in icon picture, with a 32 and a 16 pixel picture.
//
// Usage: tikirama-win32-icon OUTPUT.ico
#include <algorithm>
#include <fstream>
#include <iostream>

#include "BuiltInArt.h"
#include "IconFile.h"

int main(int argc, char** argv) {
  using namespace tikirama;
  if (argc != 2) {
    std::cerr << "usage: tikirama-win32-icon OUTPUT.ico\n";
    return 2;
  }
  const auto art = art::BuiltInArt();
  const auto icon = std::find_if(art.begin(), art.end(), [](const StoredPicture& p) { return p.name == "icon"; });
  if (icon == art.end()) {
    std::cerr << "the game has no built-in icon picture\n";
    return 1;
  }
  PixelBuffer large(icon->width, icon->height, Black);
  std::copy(icon->pixels.begin(), icon->pixels.end(), large.Data());
  const std::string bytes = win32::IconFile({large, win32::HalfSize(large)});
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": could not be written\n";
    return 1;
  }
  return 0;
}
