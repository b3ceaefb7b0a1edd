// Draws every picture of the game. Usage:
//   tikirama-art <built-in source file> <theme folder>
//   tikirama-art --icons <folder>
// The built-in pictures are written as one C++ source file that holds their
// pixels, which the game compiles in; the six theme bitmaps as BMP files into
// the theme folder. With --icons the program's icon is written in the sizes
// of the desktop's menus, as tikirama-<size>.png, and as the scalable
// tikirama.svg. The same program always writes the same bytes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSvgGenerator>

#include <QFile>
#include <QFileInfo>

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
  if (name == "cabinet") return Cabinet();
  if (name == "title") return TitlePlate();
  if (name == "icon") return Icon();
  if (name == "handle") return Handle();
  if (name == "handle-eraser") return HandleEraser();
  if (name == "digital") return LargeLedGlyphs();
  if (name.starts_with("digits-")) {
    const int k = name[7] - '0';
    const auto unlit = k == WhiteDigits ? std::optional<QColor>(QColor(128, 128, 128)) : std::nullopt;
    return SmallLedGlyphs(DigitColours[k], unlit);
  }
  if (name.starts_with("beacon-")) return Beacon(name[7] - '0');
  return {};
}

bool HasSize(const QImage& picture, std::string_view name, int width, int height) {
  if (picture.width() == width && picture.height() == height) return true;
  std::fprintf(stderr, "tikirama-art: %.*s is drawn %d x %d, not %d x %d\n", static_cast<int>(name.size()), name.data(),
               picture.width(), picture.height(), width, height);
  return false;
}

// The source file of the built-in pictures: one array of 0xFFRRGGBB pixels,
// top row first, for each picture, and the table that names them.
QByteArray BuiltInSource(bool& ok) {
  QByteArray source =
      "// Written by tikirama-art at build time: the pixels of the pictures built\n"
      "// into the game. Edit the drawings in tools/art/generator instead.\n"
      "#include \"BuiltInArt.h\"\n\n#include <array>\n#include <cstdint>\n\n"
      "namespace tikirama::art {\n\nnamespace {\n\n";
  QByteArray table;
  int k = 0;
  for (const BuiltInPicture& picture : BuiltInPictures()) {
    const QImage drawn = Draw(picture.name).convertToFormat(QImage::Format_RGB32);
    ok = HasSize(drawn, picture.name, picture.width, picture.height) && ok;
    const QByteArray array = "Picture" + QByteArray::number(k++);
    source += "constexpr std::uint32_t " + array + "[] = {";
    int column = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      for (int x = 0; x < drawn.width(); ++x) {
        source += column++ % 10 == 0 ? "\n   " : "";
        source += " 0x" + QByteArray::number(row[x] | 0xFF000000u, 16) + ",";
      }
    }
    source += "\n};\n\n";
    table += "      StoredPicture{\"" + QByteArray(picture.name.data(), static_cast<qsizetype>(picture.name.size())) +
             "\", " + QByteArray::number(picture.width) + ", " + QByteArray::number(picture.height) + ", " + array +
             "},\n";
  }
  source += "}  // namespace\n\nstd::span<const StoredPicture> BuiltInArt() {\n"
            "  static constexpr std::array pictures{\n" +
            table + "  };\n  return pictures;\n}\n\n}  // namespace tikirama::art\n";
  return source;
}

bool Write(const QImage& picture, const QDir& folder, std::string_view name, const char* format,
           int width, int height) {
  const QString path = folder.filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (!HasSize(picture, name, width, height)) return false;
  if (!picture.convertToFormat(QImage::Format_RGB32).save(path, format)) {
    std::fprintf(stderr, "tikirama-art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// The scalable icon, drawn on a 256-unit square.
bool WriteScalableIcon(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRect(0, 0, 256, 256));
  svg.setTitle(QStringLiteral("Tikirama Slots"));
  svg.setDescription(QStringLiteral("A slot machine"));
  QPainter painter;
  if (!painter.begin(&svg)) {
    std::fprintf(stderr, "tikirama-art: cannot write %s\n", qPrintable(path));
    return false;
  }
  DrawSlotMachineIcon(painter, 256);
  return painter.end();
}

bool WriteIcons(const QDir& folder) {
  bool ok = true;
  for (const int size : IconSizes) {
    const QString path = folder.filePath(QStringLiteral("tikirama-%1.png").arg(size));
    if (!SlotMachineIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "tikirama-art: cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return WriteScalableIcon(folder.filePath(QStringLiteral("tikirama.svg"))) && ok;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: tikirama-art <built-in source file> <theme folder>\n"
                         "       tikirama-art --icons <folder>\n");
    return 2;
  }
  if (std::string_view(argv[1]) == "--icons") {
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    return QDir().mkpath(icons.path()) && WriteIcons(icons) ? 0 : 1;
  }
  const QString builtInPath = QString::fromLocal8Bit(argv[1]);
  const QDir themes(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(QFileInfo(builtInPath).path()) || !QDir().mkpath(themes.path())) {
    std::fprintf(stderr, "tikirama-art: cannot create the output folders\n");
    return 1;
  }

  bool ok = true;
  const QByteArray source = BuiltInSource(ok);
  QFile builtIn(builtInPath);
  if (!builtIn.open(QIODevice::WriteOnly | QIODevice::Truncate) || builtIn.write(source) != source.size()) {
    std::fprintf(stderr, "tikirama-art: cannot write %s\n", qPrintable(builtInPath));
    ok = false;
  }
  builtIn.close();
  const auto files = ThemeBitmapFiles();
  for (int theme = 0; theme < static_cast<int>(files.size()); ++theme) {
    const ThemeBitmaps& bitmaps = files[static_cast<std::size_t>(theme)];
    ok = Write(ReelSheet(theme), themes, bitmaps.reelFile, "BMP", 192, 192) && ok;
    ok = Write(PaySheet(theme), themes, bitmaps.payFile, "BMP", 96, 96) && ok;
  }
  return ok ? 0 : 1;
}
