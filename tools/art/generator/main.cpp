// Draws every picture of the game. Usage:
//   tikirama-art <built-in folder> <theme folder>
//   tikirama-art --icons <folder>
// The built-in pictures are written as PNG files into the first folder, the
// six theme bitmaps as BMP files into the second. With --icons the program's
// icon is written in the sizes of the desktop's menus, as tikirama-<size>.png.
// The same program always writes the same bytes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

#include "BuiltInPictures.h"
#include "LedGlyphs.h"
#include "Pictures.h"
#include "ThemeSheets.h"

namespace {

using namespace tikirama::art;

// The colours of the small LED digits, in the order of the Digit Colors menu.
const QColor DigitColours[7] = {{0, 0, 255},   {0, 255, 255}, {0, 255, 0},  {255, 0, 255},
                                {255, 0, 0},   {255, 255, 255}, {255, 255, 0}};
constexpr int WhiteDigits = 5;

// The icon sizes of the desktop's menus and launchers.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

QImage Draw(std::string_view name) {
  if (name == "cabinet.png") return Cabinet();
  if (name == "title.png") return TitlePlate();
  if (name == "icon.png") return Icon();
  if (name == "handle.png") return Handle();
  if (name == "handle-eraser.png") return HandleEraser();
  if (name == "digital.png") return LargeLedGlyphs();
  if (name.starts_with("digits-")) {
    const int k = name[7] - '0';
    const auto unlit = k == WhiteDigits ? std::optional<QColor>(QColor(128, 128, 128)) : std::nullopt;
    return SmallLedGlyphs(DigitColours[k], unlit);
  }
  if (name.starts_with("beacon-")) return Beacon(name[7] - '0');
  return {};
}

bool Write(const QImage& picture, const QDir& folder, std::string_view name, const char* format,
           int width, int height) {
  const QString path = folder.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (picture.width() != width || picture.height() != height) {
    std::fprintf(stderr, "tikirama-art: %s is drawn %d x %d, not %d x %d\n", qPrintable(path), picture.width(),
                 picture.height(), width, height);
    return false;
  }
  if (!picture.convertToFormat(QImage::Format_RGB32).save(path, format)) {
    std::fprintf(stderr, "tikirama-art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

bool WriteIcons(const QDir& folder) {
  bool ok = true;
  for (const int size : IconSizes) {
    const std::string name = "tikirama-" + std::to_string(size) + ".png";
    ok = Write(Icon(size), folder, name, "PNG", size, size) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tikirama-art <built-in folder> <theme folder>\n"
                         "       tikirama-art --icons <folder>\n");
    return 2;
  }
  if (std::string_view(argv[1]) == "--icons") {
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    return QDir().mkpath(icons.path()) && WriteIcons(icons) ? 0 : 1;
  }
  const QDir builtIn(QString::fromLocal8Bit(argv[1]));
  const QDir themes(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(builtIn.path()) || !QDir().mkpath(themes.path())) {
    std::fprintf(stderr, "tikirama-art: cannot create the output folders\n");
    return 1;
  }

  bool ok = true;
  for (const BuiltInPicture& picture : BuiltInPictures()) {
    ok = Write(Draw(picture.name), builtIn, picture.name, "PNG", picture.width, picture.height) && ok;
  }
  const auto files = ThemeBitmapFiles();
  for (int theme = 0; theme < static_cast<int>(files.size()); ++theme) {
    const ThemeBitmaps& bitmaps = files[static_cast<std::size_t>(theme)];
    ok = Write(ReelSheet(theme), themes, bitmaps.reelFile, "BMP", 192, 192) && ok;
    ok = Write(PaySheet(theme), themes, bitmaps.payFile, "BMP", 96, 96) && ok;
  }
  return ok ? 0 : 1;
}
