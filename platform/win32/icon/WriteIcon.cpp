// Build tool of the native build: makes the Windows program's icon file from
// the game's generated icon picture, with a 32 and a 16 pixel picture.
//
// Usage: tikirama-win32-icon ICON.png OUTPUT.ico
#include <QImage>
#include <fstream>
#include <iostream>

#include "IconFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tikirama-win32-icon ICON.png OUTPUT.ico\n";
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) {
    std::cerr << argv[1] << ": not a picture\n";
    return 1;
  }
  tikirama::PixelBuffer large(image.width(), image.height(), tikirama::Black);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), large.Row(y));
  }
  const std::string bytes = tikirama::win32::IconFile({large, tikirama::win32::HalfSize(large)});
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": could not be written\n";
    return 1;
  }
  return 0;
}
