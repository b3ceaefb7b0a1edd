#pragma once

#include <windows.h>

#include <string>

#include "MessageBoxes.h"

namespace tikirama::win32 {

// Opens the game's manual, TIKIRAMA.HLP beside the program, in the player's
// web browser: the file is HTML under its traditional name, which Windows
// would hand to its old help viewer, so it goes to the program that opens
// .html files. A missing manual is reported in one line.
class ManualOpener {
 public:
  ManualOpener(std::string path, MessageBoxes& messages) : path_(std::move(path)), messages_(messages) {}
  void Open(HWND owner);

 private:
  std::string path_;
  MessageBoxes& messages_;
};

}  // namespace tikirama::win32
