// Writes the game's manual beside the program. Usage:
//   tikirama-manual <manual template> <folder of the theme bitmaps> <output folder>
// The template's placeholders are filled with the payoff multipliers of the
// rules and the odds the par-sheet calculator finds on the reel strips; the
// symbols' pictures are cut from the reel bitmaps the game itself shows, and
// written as PNG files beside the manual, which keeps the help file's name
// TIKIRAMA.HLP.
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ManualFacts.h"
#include "ManualTemplate.h"
#include "ThemeInfo.h"

namespace {

using namespace tikirama;

constexpr int TileSize = 64;

bool WritePictures(const manual::ThemeFacts& theme, int t, const QDir& bitmaps, const QDir& output) {
  const QString file = bitmaps.filePath(QString::fromStdString(ThemeTableRow(t).ReelStem + ".BMP"));
  const QImage sheet(file, "BMP");
  if (sheet.width() < 3 * TileSize || sheet.height() < 3 * TileSize) {
    std::fprintf(stderr, "tikirama-manual: %s is missing or too small\n", qPrintable(file));
    return false;
  }
  for (int code = 0; code < 8; ++code) {
    const QImage tile = sheet.copy(TileSize * (code % 3), TileSize * (code / 3), TileSize, TileSize)
                            .convertToFormat(QImage::Format_RGB32);
    const QString path = output.filePath(QString::fromStdString(theme.pictures[static_cast<std::size_t>(code)]));
    if (!tile.save(path, "PNG")) {
      std::fprintf(stderr, "tikirama-manual: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tikirama-manual <manual template> <theme bitmap folder> <output folder>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tikirama-manual: %s cannot be read\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  const manual::ManualFacts facts = manual::GatherFacts();
  const manual::FilledManual filled = manual::FillManual(text.str(), facts);
  if (!filled.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], filled.error.c_str());
    return 1;
  }

  const QDir bitmaps(QString::fromLocal8Bit(argv[2]));
  const QDir output(QString::fromLocal8Bit(argv[3]));
  for (int t = 0; t < static_cast<int>(facts.size()); ++t) {
    if (!WritePictures(facts[static_cast<std::size_t>(t)], t, bitmaps, output)) return 1;
  }
  QSaveFile manualFile(output.filePath(QStringLiteral("TIKIRAMA.HLP")));
  if (!manualFile.open(QIODevice::WriteOnly) ||
      manualFile.write(filled.html.data(), static_cast<qint64>(filled.html.size())) !=
          static_cast<qint64>(filled.html.size()) ||
      !manualFile.commit()) {
    std::fprintf(stderr, "tikirama-manual: cannot write %s\n", qPrintable(manualFile.fileName()));
    return 1;
  }
  return 0;
}
