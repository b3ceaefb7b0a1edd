#pragma once

#include <span>
#include <string_view>

namespace tikirama::art {

// A picture built into the program: its name among the built-in pictures and
// the size the game's screen layout expects of it.
struct BuiltInPicture {
  std::string_view name;
  int width;
  int height;
};

// Every built-in picture, in the order the generator draws them.
std::span<const BuiltInPicture> BuiltInPictures();

// A theme's two bitmap files, which lie beside the program: the reel symbols
// in 64-pixel tiles and the payoff-table symbols in 32-pixel tiles.
struct ThemeBitmaps {
  std::string_view reelFile;
  std::string_view payFile;
};

std::span<const ThemeBitmaps> ThemeBitmapFiles();

}  // namespace tikirama::art
