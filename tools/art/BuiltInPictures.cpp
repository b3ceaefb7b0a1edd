/*
 * Holds two fixed tables, one with the name and size of each built-in picture and one with the
 * pair of bitmap file names of each theme, and hands out read-only views of them.
 */
#include "BuiltInPictures.h"

#include <array>

namespace tikirama::art {

std::span<const BuiltInPicture> BuiltInPictures() {
  // The array must be static: the returned span only points at it, so a local array would leave
  // the caller with a dangling view.
  static constexpr std::array pictures{
      BuiltInPicture{"cabinet", 353, 522},      BuiltInPicture{"title", 200, 128},
      BuiltInPicture{"icon", 32, 32},           BuiltInPicture{"handle", 101, 226},
      BuiltInPicture{"handle-eraser", 101, 72}, BuiltInPicture{"digital", 362, 42},
      BuiltInPicture{"digits-0", 181, 21},      BuiltInPicture{"digits-1", 181, 21},
      BuiltInPicture{"digits-2", 181, 21},      BuiltInPicture{"digits-3", 181, 21},
      BuiltInPicture{"digits-4", 181, 21},      BuiltInPicture{"digits-5", 181, 21},
      BuiltInPicture{"digits-6", 181, 21},      BuiltInPicture{"beacon-0", 32, 41},
      BuiltInPicture{"beacon-1", 32, 41},       BuiltInPicture{"beacon-2", 32, 41},
  };
  return pictures;
}

std::span<const ThemeBitmaps> ThemeBitmapFiles() {
  static constexpr std::array files{
      ThemeBitmaps{"TROPICAL.BMP", "TROPICAB.BMP"},
      ThemeBitmaps{"CORAL.BMP", "CORALB.BMP"},
      ThemeBitmaps{"SAFARI.BMP", "SAFARIB.BMP"},
  };
  return files;
}

}  // namespace tikirama::art
