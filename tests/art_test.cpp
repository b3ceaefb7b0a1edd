/*
 * Checks the pictures compiled into the game and the theme bitmaps beside it, pixel by pixel at
 * the places where drawing code copies or pastes them. BuiltIn and ThemeBitmap bring both sources
 * into the same RGB32 form, and At reads single pixels for comparison with the colour constants.
 * The last test runs the art generator twice and compares its output with itself and with the
 * files in use, so changed art has to be generated anew before the tests pass.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <array>
#include <string>

#include "BuiltInArt.h"
#include "BuiltInPictures.h"

namespace {

using tikirama::art::BuiltInArt;
using tikirama::art::BuiltInPictures;
using tikirama::art::ThemeBitmapFiles;

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Gray = qRgb(128, 128, 128);

// A string_view need not end in a zero byte, so its length is passed along.
QString Name(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// A built-in picture as the game has it compiled in, or a null image.
QImage BuiltIn(std::string_view name) {
  // The name is looked up in the whole list, and an unknown one falls through to the null image.
  for (const tikirama::StoredPicture& picture : BuiltInArt()) {
    if (picture.name != name) continue;
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Pixels are stored row by row: in a picture 32 wide, x 2 in row 1 is at index 1 * 32 + 2
        // = 34.
        image.setPixel(x, y, picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                            static_cast<std::size_t>(x)]);
      }
    }
    return image;
  }
  return {};
}

// A missing or unreadable file gives a null image, which the size check in the sheet test catches.
// Converting to RGB32 keeps the file's own pixel format out of the comparisons.
QImage ThemeBitmap(std::string_view file) {
  return QImage(QDir(QStringLiteral(TIKIRAMA_THEME_DIR)).filePath(Name(file)), "BMP")
      .convertToFormat(QImage::Format_RGB32);
}

// qRgb sets alpha to 255, so the pixel gets the same alpha before the two are compared as whole
// numbers.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

// The middle of each of the seven segments of a small glyph, a to g, relative
// to its cell: pixels every lit digit 8 covers completely.
constexpr std::array<std::array<int, 2>, 7> SmallSegmentCentres{
    {{8, 2}, {12, 6}, {12, 14}, {8, 18}, {3, 14}, {3, 6}, {8, 10}}};

TEST(BuiltInPictures, EveryPictureIsCompiledInAtItsSize) {
  // Equal counts are required as well, because looking up the expected names alone would not
  // notice an additional picture.
  ASSERT_EQ(BuiltInArt().size(), BuiltInPictures().size());
  for (const auto& picture : BuiltInPictures()) {
    const QImage image = BuiltIn(picture.name);
    ASSERT_FALSE(image.isNull()) << picture.name;
    EXPECT_EQ(image.width(), picture.width) << picture.name;
    EXPECT_EQ(image.height(), picture.height) << picture.name;
  }
  for (const auto& picture : BuiltInArt()) {
    // BuiltIn indexes the pixels by width and height, so the buffer must hold exactly that many.
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(picture.width * picture.height)) << picture.name;
  }
}

TEST(SmallGlyphs, DigitEightLightsEverySegmentInTheSheetsColour) {
  // Sheet digits-k uses entry k, so the order here is that of the sheets. Entry 5 is white, the
  // sheet treated specially in these tests.
  const std::array<QRgb, 7> lit{qRgb(0, 0, 255),   qRgb(0, 255, 255),   qRgb(0, 255, 0), qRgb(255, 0, 255),
                                qRgb(255, 0, 0),   qRgb(255, 255, 255), qRgb(255, 255, 0)};
  for (int k = 0; k < 7; ++k) {
    const QImage sheet = BuiltIn("digits-" + std::to_string(k));
    // Cells are 16 pixels wide, so digit 8 starts at x 128 and the middle of its segment a is at
    // (136, 2). The blank is cell 10, from x 160, and the point's cell starts at 176.
    for (const auto& [x, y] : SmallSegmentCentres) EXPECT_EQ(At(sheet, 8 * 16 + x, y), lit[k]) << k;
    // Digit 1 lights b and c only: a is dark (gray in the white sheet).
    EXPECT_EQ(At(sheet, 16 + 8, 2), k == 5 ? Gray : Black) << k;
    // The point is lit in the point cell's columns that the displays copy.
    EXPECT_EQ(At(sheet, 178, 18), lit[k]) << k;
  }
}

TEST(SmallGlyphs, BlankCellAndTheColumnBeforeItAreDarkExceptForWhitesGraySegments) {
  for (int k = 0; k < 7; ++k) {
    const QImage sheet = BuiltIn("digits-" + std::to_string(k));
    // Column 159 is the last one of digit 9, directly before the blank.
    for (int y = 0; y < 21; ++y) EXPECT_EQ(At(sheet, 159, y), Black) << k << " row " << y;
    for (int y = 0; y < 21; ++y) {
      for (int x = 160; x < 176; ++x) {
        const QRgb p = At(sheet, x, y);
        if (k == 5) {
          // Gray segments and their smoothed edges, nothing brighter.
          EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) <= 128) << x << "," << y;
        } else {
          EXPECT_EQ(p, Black) << k << " at " << x << "," << y;
        }
      }
    }
    if (k == 5) {
      // The limit above would also accept an all-black cell, so the unlit segments of the white
      // sheet must be exactly gray in their middles.
      for (const auto& [x, y] : SmallSegmentCentres) EXPECT_EQ(At(sheet, 160 + x, y), Gray);
    }
  }
}

TEST(SmallGlyphs, EveryGlyphLeavesItsFirstAndLastColumnDark) {
  const QImage sheet = BuiltIn("digits-2");
  // Cells 0 to 10 are the ten digits and the blank. Dark edge columns keep neighbouring glyphs
  // from touching when they are set side by side.
  for (int cell = 0; cell < 11; ++cell)
    for (int y = 0; y < 21; ++y) {
      EXPECT_EQ(At(sheet, 16 * cell, y), Black) << cell;
      EXPECT_EQ(At(sheet, 16 * cell + 15, y), Black) << cell;
    }
}

TEST(LargeGlyphs, DigitsAreRedTheBlankIsBlackAndThePointSitsInTheLastColumns) {
  // Cells here are 32 wide: digit 8 starts at x 256, the blank covers 320 to 351 and the point
  // begins at 352.
  const QImage sheet = BuiltIn("digital");
  // The middle of segments a, g and d of digit 8, and of b and e.
  for (const auto& [x, y] : std::array<std::array<int, 2>, 5>{{{16, 6}, {16, 21}, {16, 36}, {25, 12}, {7, 30}}}) {
    const QRgb p = At(sheet, 8 * 32 + x, y);
    // Bounds instead of one exact colour leave room for shading and glow.
    EXPECT_GE(qRed(p), 230);
    EXPECT_LT(qGreen(p), 150);
  }
  EXPECT_LT(qRed(At(sheet, 32 + 16, 6)), 30);  // digit 1 has no top bar, only a trace of glow
  // Starts one column before the blank. ASSERT ends the test at the first wrong pixel, where
  // EXPECT could report over a thousand.
  for (int y = 0; y < 42; ++y)
    for (int x = 319; x < 352; ++x) ASSERT_EQ(At(sheet, x, y), Black) << x << "," << y;
  EXPECT_GE(qRed(At(sheet, 356, 36)), 230);
}

TEST(Cabinet, ReelWindowsAreWhiteAndTheSurroundingsBlue) {
  const QImage cabinet = BuiltIn("cabinet");
  // The three windows are 64 wide and 132 high, with their left edges 95 apart.
  for (int left : {55, 150, 245})
    for (int y = 83; y < 83 + 132; ++y)
      for (int x = left; x < left + 64; ++x) ASSERT_EQ(At(cabinet, x, y), White) << x << "," << y;
  // Above the left shoulder, where the beacon stands, the window shows through.
  EXPECT_EQ(At(cabinet, 2, 2), Blue);
  EXPECT_EQ(At(cabinet, 40, 20), Blue);
  EXPECT_EQ(At(cabinet, 352, 0), Blue);
  EXPECT_EQ(At(cabinet, 1, 300), Blue);
}

// The belt starts the pattern at its own corner, so its phase differs from the panel's. Pixel (30,
// 222) must equal tile pixel (0, 0), while the panel's pattern carried up to row 222 would show
// tile row 2 there.
TEST(Cabinet, BannerTileRepeatsSeamlesslyAndTheBeltCarriesTheSameWeave) {
  const QImage cabinet = BuiltIn("cabinet");
  const QImage tile = cabinet.copy(250, 430, 10, 10);
  // A tile of one colour would pass every repetition check, so at least one pixel has to differ
  // from the first.
  bool uniform = true;
  for (int v = 0; v < 10; ++v)
    for (int u = 0; u < 10; ++u) {
      uniform = uniform && tile.pixel(u, v) == tile.pixel(0, 0);
      // The panel around the tile continues it with the same period.
      EXPECT_EQ(At(cabinet, 240 + u, 430 + v), At(tile, u, v));
      // One period to the right and one down, after the check one period to the left.
      EXPECT_EQ(At(cabinet, 260 + u, 440 + v), At(tile, u, v));
    }
  EXPECT_FALSE(uniform);
  EXPECT_LT(qBlue(At(tile, 5, 5)) + qRed(At(tile, 5, 5)), 300) << "calm and dark, so light text reads on it";
  // The banner is stopped by pasting the tile over x 30..339, y 222..241: the
  // belt already looks exactly like that.
  for (int y = 222; y < 242; ++y)
    for (int x = 30; x < 340; ++x)
      ASSERT_EQ(At(cabinet, x, y), At(tile, (x - 30) % 10, (y - 222) % 10)) << x << "," << y;
}

TEST(Handle, KnobLiesInTheRowsThePullMovesAndTheArmReachesTheCabinet) {
  const QImage handle = BuiltIn("handle");
  // Loose limits accept the knob's lighter and darker reds.
  const auto red = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; };
  int knobRows = 0;
  for (int y = 0; y < 226; ++y) {
    bool any = false;
    for (int x = 0; x < 101; ++x) any = any || red(At(handle, x, y));
    if (any) {
      ++knobRows;
      EXPECT_LT(y, 70) << "the knob must move with the top 70 rows";
    }
  }
  // Without a least number of red rows, a handle with no knob at all would pass the check in the
  // loop.
  EXPECT_GT(knobRows, 20);
  EXPECT_EQ(At(handle, 0, 0), Blue);
  EXPECT_NE(At(handle, 0, 218), Blue) << "the bar meets the cabinet's side";
  // The spring-back leaves copies of rows 75..89 everywhere down to row 210,
  // so the arm there must be one straight rod: every row alike.
  bool arm = false;
  // Looks for the arm in the right half of row 75 only; any pixel that is not background will do.
  for (int x = 50; x < 101; ++x) arm = arm || At(handle, x, 75) != Blue;
  EXPECT_TRUE(arm) << "the arm runs through row 75";
  // Row 75 serves as the pattern for rows 70 to 209, the stretch that begins right below the
  // knob's rows.
  for (int y = 70; y < 210; ++y)
    for (int x = 0; x < 101; ++x) ASSERT_EQ(At(handle, x, y), At(handle, x, 75)) << x << "," << y;
  // The eraser covers 72 rows, two more than the 70 that move with the knob, and must be pure
  // background.
  const QImage eraser = BuiltIn("handle-eraser");
  for (int y = 0; y < 72; ++y)
    for (int x = 0; x < 101; ++x) ASSERT_EQ(At(eraser, x, y), Blue);
}

TEST(Beacon, LitLampsCarryTheirBrightBandOnOppositeSides) {
  // Adds up red and green only, so the blue background contributes nothing to the brightness.
  const auto brightness = [](const QImage& lamp, int x0, int x1) {
    int sum = 0;
    for (int y = 10; y < 30; ++y)
      for (int x = x0; x < x1; ++x) sum += qRed(lamp.pixel(x, y)) + qGreen(lamp.pixel(x, y));
    return sum;
  };
  const QImage dark = BuiltIn("beacon-0"), left = BuiltIn("beacon-1"), right = BuiltIn("beacon-2");
  for (const QImage* lamp : {&dark, &left, &right}) EXPECT_EQ(At(*lamp, 0, 0), Blue);
  // Columns 7 to 14 and 17 to 24 mirror each other across columns 0 to 31, so each lit lamp has to
  // win on its own side.
  EXPECT_GT(brightness(left, 7, 15), brightness(right, 7, 15));
  EXPECT_GT(brightness(right, 17, 25), brightness(left, 17, 25));
  EXPECT_LT(brightness(dark, 6, 26), brightness(left, 6, 26) / 2);
}

TEST(ThemeBitmaps, SheetsLieBesideTheProgramWithEightDistinctTiles) {
  // Listed in the order of ThemeBitmapFiles, since the counter below moves on with each pair of
  // files.
  const std::array<QRgb, 3> panels{qRgb(0, 255, 255), qRgb(0, 0, 128), qRgb(128, 64, 0)};
  int theme = 0;
  for (const auto& files : ThemeBitmapFiles()) {
    const QImage reels = ThemeBitmap(files.reelFile);
    const QImage pays = ThemeBitmap(files.payFile);
    ASSERT_EQ(reels.size(), QSize(192, 192)) << files.reelFile;
    ASSERT_EQ(pays.size(), QSize(96, 96)) << files.payFile;
    for (int code = 0; code < 8; ++code) {
      // Tiles lie three to a row: code 7 is in column 1 of row 2, so its reel tile starts at (64,
      // 128) and is sampled at (65, 190).
      const int col = code % 3, row = code / 3;
      // Tiles sit on the white reel strip and on the theme's payoff panel.
      EXPECT_EQ(At(reels, 64 * col + 1, 64 * row + 62), White) << files.reelFile << " code " << code;
      EXPECT_EQ(At(pays, 32 * col, 32 * row + 31), panels[static_cast<std::size_t>(theme)])
          << files.payFile << " code " << code;
      // Comparing with lower codes only takes each pair of tiles once.
      for (int other = 0; other < code; ++other) {
        EXPECT_NE(reels.copy(64 * col, 64 * row, 64, 64), reels.copy(64 * (other % 3), 64 * (other / 3), 64, 64))
            << files.reelFile << " codes " << other << " and " << code;
        EXPECT_NE(pays.copy(32 * col, 32 * row, 32, 32), pays.copy(32 * (other % 3), 32 * (other / 3), 32, 32))
            << files.payFile << " codes " << other << " and " << code;
      }
    }
    ++theme;
  }
}

// An unreadable file gives an empty array. Two missing files would then compare equal, which is
// why the callers first assert that the drawn bytes are not empty.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Generator, DrawsTheSameBytesEveryTime) {
  QTemporaryDir first, second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the generator run on a machine without a display.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Each round is a process of its own, so output that depends on the state of one run would
  // differ between the folders.
  for (const QTemporaryDir* folder : {&first, &second}) {
    QProcess generator;
    generator.setProcessEnvironment(environment);
    // The arguments are the source file to write and the folder for the theme bitmaps. The test
    // creates neither subfolder, so the generator has to.
    generator.start(QStringLiteral(TIKIRAMA_ART_GENERATOR),
                    {folder->filePath("art/BuiltInArt.cpp"), folder->filePath("themes")});
    // Also false when the program could not be started, not only after a minute without an end.
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
  }
  const QByteArray drawn = Bytes(first.filePath("art/BuiltInArt.cpp"));
  ASSERT_FALSE(drawn.isEmpty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole source files.
  EXPECT_TRUE(drawn == Bytes(second.filePath("art/BuiltInArt.cpp")));
  EXPECT_TRUE(drawn == Bytes(QStringLiteral(TIKIRAMA_BUILT_IN_ART_SOURCE))) << "the compiled-in pictures are out of date";
  for (const auto& files : ThemeBitmapFiles()) {
    for (const std::string_view file : {files.reelFile, files.payFile}) {
      const QByteArray drawn = Bytes(first.filePath(QStringLiteral("themes/") + Name(file)));
      ASSERT_FALSE(drawn.isEmpty()) << file;
      EXPECT_EQ(drawn, Bytes(second.filePath(QStringLiteral("themes/") + Name(file)))) << file;
      EXPECT_EQ(drawn, Bytes(QDir(QStringLiteral(TIKIRAMA_THEME_DIR)).filePath(Name(file)))) << file;
    }
  }
}

}  // namespace
