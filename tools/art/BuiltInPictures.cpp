#include "BuiltInPictures.h"

#include <array>

namespace tikirama::art {

std::span<const BuiltInPicture> BuiltInPictures() {
  static constexpr std::array pictures{
      BuiltInPicture{"cabinet.png", 353, 522},      BuiltInPicture{"title.png", 200, 128},
      BuiltInPicture{"icon.png", 32, 32},           BuiltInPicture{"handle.png", 101, 226},
      BuiltInPicture{"handle-eraser.png", 101, 72}, BuiltInPicture{"digital.png", 362, 42},
      BuiltInPicture{"digits-0.png", 181, 21},      BuiltInPicture{"digits-1.png", 181, 21},
      BuiltInPicture{"digits-2.png", 181, 21},      BuiltInPicture{"digits-3.png", 181, 21},
      BuiltInPicture{"digits-4.png", 181, 21},      BuiltInPicture{"digits-5.png", 181, 21},
      BuiltInPicture{"digits-6.png", 181, 21},      BuiltInPicture{"beacon-0.png", 32, 41},
      BuiltInPicture{"beacon-1.png", 32, 41},       BuiltInPicture{"beacon-2.png", 32, 41},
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
