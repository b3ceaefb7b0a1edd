#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Drawing.h"
#include "GraphicsReelPictures.h"

namespace tikirama {
namespace {

constexpr int W = 7;  // odd, so every row needs padding
constexpr int H = 5;

// Eight colours whose channels are all 0 or 255, exact at every colour depth.
constexpr std::array<QRgb, 8> Primaries = {0xff000000, 0xffff0000, 0xff00ff00, 0xff0000ff,
                                           0xffffff00, 0xff00ffff, 0xffff00ff, 0xffffffff};

using Pattern = std::function<QRgb(int x, int y)>;
const Pattern EightColours = [](int x, int y) { return Primaries[static_cast<std::size_t>((x + 2 * y) % 8)]; };
const Pattern TwoColours = [](int x, int y) { return Primaries[(x + y) % 3 == 0 ? 7u : 0u]; };
const Pattern ManyColours = [](int x, int y) { return qRgb(37 * x + 3, 51 * y + 5, 13 * x * y + 7); };

int PaletteIndex(int x, int y) { return (x + 2 * y) % 8; }

// A minimal BMP writer for the forms a paint program may write and the
// conversion tool cannot.
class BmpWriter {
 public:
  QByteArray bytes;
  void U8(int v) { bytes.append(static_cast<char>(v & 0xff)); }
  void U16(std::uint32_t v) { U8(static_cast<int>(v)); U8(static_cast<int>(v >> 8)); }
  void U32(std::uint32_t v) { U16(v & 0xffff); U16(v >> 16); }
  void PadRow(qsizetype rowStart) { while ((bytes.size() - rowStart) % 4 != 0) U8(0); }
};

enum class Rows { BottomUp, TopDown };

struct Form {
  std::uint32_t headerSize = 40;
  int bits = 24;
  std::uint32_t compression = 0;
  Rows rows = Rows::BottomUp;
  std::array<std::uint32_t, 3> masks{};
};

QByteArray WriteBmp(const Form& form) {
  BmpWriter pixels;
  const bool paletted = form.bits <= 8;
  for (int k = 0; k < H; ++k) {
    const int y = form.rows == Rows::TopDown ? k : H - 1 - k;
    const qsizetype start = pixels.bytes.size();
    if (form.compression == 2) {  // RLE4: one run of two alternating colours, then the rest absolute
      pixels.U8(2);
      pixels.U8(PaletteIndex(0, y) << 4 | PaletteIndex(1, y));
      pixels.U8(0);
      pixels.U8(W - 2);
      for (int x = 2; x < W; x += 2) pixels.U8(PaletteIndex(x, y) << 4 | (x + 1 < W ? PaletteIndex(x + 1, y) : 0));
      while ((pixels.bytes.size() - start) % 2 != 0) pixels.U8(0);
      pixels.U8(0);
      pixels.U8(k == H - 1 ? 1 : 0);
      continue;
    }
    for (int x = 0; x < W; ++x) {
      const QRgb c = EightColours(x, y);
      if (paletted) {
        pixels.U8(PaletteIndex(x, y));
      } else if (form.bits == 16) {
        const bool six = form.masks[1] == 0x07E0;
        const std::uint32_t v = six ? (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3
                                    : (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
        pixels.U16(v);
      } else {
        pixels.U8(qBlue(c));
        pixels.U8(qGreen(c));
        pixels.U8(qRed(c));
      }
    }
    pixels.PadRow(start);
  }

  BmpWriter info;
  if (form.headerSize == 12) {
    info.U32(12); info.U16(W); info.U16(H); info.U16(1); info.U16(static_cast<std::uint32_t>(form.bits));
  } else {
    info.U32(form.headerSize); info.U32(W);
    info.U32(form.rows == Rows::TopDown ? static_cast<std::uint32_t>(-H) : H);
    info.U16(1); info.U16(static_cast<std::uint32_t>(form.bits)); info.U32(form.compression);
    info.U32(static_cast<std::uint32_t>(pixels.bytes.size())); info.U32(2835); info.U32(2835);
    info.U32(paletted ? 8 : 0); info.U32(0);
    if (form.compression == 3) for (std::uint32_t m : form.masks) info.U32(m);
    while (info.bytes.size() < form.headerSize) info.U8(0);
  }
  if (paletted) {
    for (QRgb c : Primaries) {
      info.U8(qBlue(c)); info.U8(qGreen(c)); info.U8(qRed(c));
      if (form.headerSize != 12) info.U8(0);
    }
    // A core header's palette always has an entry for every index.
    if (form.headerSize == 12) for (int k = 8; k < 256; ++k) { info.U8(0); info.U8(0); info.U8(0); }
  }
  BmpWriter file;
  const auto offset = static_cast<std::uint32_t>(14 + info.bytes.size());
  file.U8('B'); file.U8('M');
  file.U32(offset + static_cast<std::uint32_t>(pixels.bytes.size())); file.U32(0); file.U32(offset);
  return file.bytes + info.bytes + pixels.bytes;
}

class BitmapTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  std::string Write(const std::string& name, const QByteArray& bytes) {
    QFile file(QString::fromStdString(Path(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return Path(name);
  }
  void ExpectPattern(const Surface& s, const Pattern& pattern) {
    ASSERT_EQ(s.Width(), W);
    ASSERT_EQ(s.Height(), H);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) EXPECT_EQ(QColor(s.Image().pixel(x, y)), QColor(pattern(x, y))) << x << "," << y;
    }
  }
  QTemporaryDir dir;
};

struct WrittenCase {
  const char* name;
  Form form;
};

class WrittenBmpTest : public BitmapTest, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenBmpTest, LoadsWithEveryPixelRight) {
  Surface surface(3, 3);
  const auto error = LoadBitmap(surface, Write("picture.bmp", WriteBmp(GetParam().form)));
  ASSERT_FALSE(error) << *error;
  ExpectPattern(surface, EightColours);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, WrittenBmpTest,
    ::testing::Values(WrittenCase{"rle4", {40, 4, 2}}, WrittenCase{"topdown8", {40, 8, 0, Rows::TopDown}},
                      WrittenCase{"topdown24", {40, 24, 0, Rows::TopDown}}, WrittenCase{"core24", {12, 24}},
                      WrittenCase{"core8", {12, 8}}, WrittenCase{"v4header24", {108, 24}},
                      WrittenCase{"rgb555", {40, 16}},
                      WrittenCase{"bitfields565", {40, 16, 3, Rows::BottomUp, {0xF800, 0x07E0, 0x001F}}},
                      WrittenCase{"v5bitfields565", {124, 16, 3, Rows::BottomUp, {0xF800, 0x07E0, 0x001F}}},
                      WrittenCase{"topdown565", {40, 16, 3, Rows::TopDown, {0xF800, 0x07E0, 0x001F}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConvertCase {
  const char* name;
  const Pattern* pattern;
  QStringList options;  // between the source and the destination
  int bits;
  int compression;
};

class ConvertedBmpTest : public BitmapTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertedBmpTest, LoadsWithEveryPixelRight) {
  const QString convert = QStandardPaths::findExecutable("convert");
  if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const ConvertCase& c = GetParam();
  QImage source(W, H, QImage::Format_RGB32);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) source.setPixel(x, y, (*c.pattern)(x, y));
  }
  ASSERT_TRUE(source.save(QString::fromStdString(Path("source.png"))));
  const QStringList arguments =
      QStringList{QString::fromStdString(Path("source.png"))} + c.options + QStringList{QString::fromStdString(Path("out.bmp"))};
  ASSERT_EQ(QProcess::execute(convert, arguments), 0);

  // The tool wrote the form this case is about.
  QFile written(QString::fromStdString(Path("out.bmp")));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  ASSERT_GE(bytes.size(), 34);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[28]), c.bits);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[30]), c.compression);

  Surface surface(3, 3);
  const auto error = LoadBitmap(surface, Path("out.bmp"));
  ASSERT_FALSE(error) << *error;
  ExpectPattern(surface, *c.pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, ConvertedBmpTest,
    ::testing::Values(
        ConvertCase{"onebit", &TwoColours, {"-type", "Bilevel", "-define", "bmp:format=bmp3"}, 1, 0},
        ConvertCase{"fourbit", &EightColours, {"-type", "Palette", "-compress", "None", "-define", "bmp:format=bmp3"}, 4, 0},
        ConvertCase{"eightbit", &ManyColours, {"-type", "Palette", "-compress", "None", "-define", "bmp:format=bmp3"}, 8, 0},
        ConvertCase{"rle8", &ManyColours, {"-type", "Palette", "-compress", "RLE", "-define", "bmp:format=bmp3"}, 8, 1},
        ConvertCase{"truecolour24", &ManyColours, {"-type", "TrueColor", "-define", "bmp:format=bmp3"}, 24, 0},
        ConvertCase{"v5header24", &ManyColours, {"-type", "TrueColor"}, 24, 0},
        ConvertCase{"rgb565", &EightColours, {"-type", "TrueColor", "-define", "bmp:subtype=RGB565"}, 16, 3},
        ConvertCase{"alpha32", &ManyColours, {"-type", "TrueColorAlpha"}, 32, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
  const char* name;
  std::function<QByteArray()> bytes;
};

class BrokenBmpTest : public BitmapTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenBmpTest, IsRefusedWithAReasonAndTheSurfaceIsKept) {
  Surface surface(4, 2, QColor(1, 2, 3));
  const QImage before = surface.Image();
  const auto error = LoadBitmap(surface, Write("broken.bmp", GetParam().bytes()));
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  EXPECT_EQ(surface.Image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, BrokenBmpTest,
    ::testing::Values(
        BrokenCase{"empty", [] { return QByteArray(); }},
        BrokenCase{"text", [] { return QByteArray("this is not a picture, only a few words of text"); }},
        BrokenCase{"png", [] { return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010800000000"); }},
        BrokenCase{"header_cut", [] { return WriteBmp({}).left(30); }},
        BrokenCase{"pixels_cut", [] { return WriteBmp({}).chopped(5); }},
        BrokenCase{"sixteen_bit_cut", [] { return WriteBmp({40, 16}).chopped(3); }},
        BrokenCase{"rle_cut", [] { return WriteBmp({40, 4, 2}).chopped(6); }},
        BrokenCase{"zero_width", [] { QByteArray b = WriteBmp({}); b[18] = 0; return b; }},
        BrokenCase{"unknown_header", [] { QByteArray b = WriteBmp({}); b[14] = 20; return b; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BitmapTest, AMissingFileIsRefusedAndTheSurfaceIsKept) {
  Surface surface(4, 2, QColor(1, 2, 3));
  const QImage before = surface.Image();
  const auto error = LoadBitmap(surface, Path("absent.bmp"));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("does not exist"), std::string::npos);
  EXPECT_EQ(surface.Image(), before);
}

// A reel-symbol sheet of 64 x 64 tiles, each in its own colour with a row
// number in its blue channel, so a copy shows which tile and rows it took.
QImage ReelSheet(int width, int height) {
  QImage sheet(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) sheet.setPixel(x, y, qRgb(30 * (x / 64) + 10, 30 * (y / 64) + 10, y % 64));
  }
  return sheet;
}

TEST_F(BitmapTest, ReelTilesGoToTheirStripRows) {
  ASSERT_TRUE(ReelSheet(192, 192).save(QString::fromStdString(Path("reels.bmp")), "BMP"));
  Graphics graphics;
  GraphicsReelPictures pictures(graphics);
  pictures.ClearStrips();
  ASSERT_FALSE(pictures.LoadReelBitmap(Path("reels.bmp")));
  // Code 4 is the middle tile, code 7 the middle of the bottom row.
  pictures.CopyTile(1, 4, 10, 20, 100);
  pictures.CopyTile(2, 7, 0, 64, 0);

  const QImage& strip = graphics.SlotWheel[1].Image();
  for (int row = 0; row < 20; ++row) {
    for (int x : {0, 31, 63}) EXPECT_EQ(strip.pixel(x, 100 + row), qRgb(40, 40, 10 + row)) << row;
  }
  EXPECT_EQ(strip.pixel(5, 99), qRgb(255, 255, 255));
  EXPECT_EQ(strip.pixel(5, 120), qRgb(255, 255, 255));
  EXPECT_EQ(graphics.SlotWheel[2].Image().pixel(0, 0), qRgb(40, 70, 0));
  EXPECT_EQ(graphics.SlotWheel[2].Image().pixel(63, 63), qRgb(40, 70, 63));
  EXPECT_EQ(graphics.SlotWheel[2].Image().pixel(0, 64), qRgb(255, 255, 255));
  EXPECT_EQ(graphics.SlotWheel[0].Image().pixel(0, 100), qRgb(255, 255, 255));
}

TEST_F(BitmapTest, AReelSheetTooSmallForEightTilesIsRefused) {
  ASSERT_TRUE(ReelSheet(192, 128).save(QString::fromStdString(Path("small.bmp")), "BMP"));
  Graphics graphics;
  GraphicsReelPictures pictures(graphics);
  pictures.ClearStrips();
  const auto error = pictures.LoadReelBitmap(Path("small.bmp"));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("192 x 192"), std::string::npos) << *error;
  pictures.CopyTile(0, 1, 0, 64, 0);
  EXPECT_EQ(graphics.SlotWheel[0].Image().pixel(10, 10), qRgb(255, 255, 255));
}

TEST_F(BitmapTest, AnUnreadablePayoffSheetKeepsThePreviousOne) {
  Graphics graphics;
  GraphicsReelPictures pictures(graphics);
  QImage sheet(96, 96, QImage::Format_RGB32);
  sheet.fill(qRgb(9, 99, 199));
  ASSERT_TRUE(sheet.save(QString::fromStdString(Path("pay.bmp")), "BMP"));
  pictures.LoadPayBitmap(Path("pay.bmp"));
  EXPECT_EQ(graphics.Picture3.Image().pixel(64, 32), qRgb(9, 99, 199));
  pictures.LoadPayBitmap(Path("absent.bmp"));
  pictures.LoadPayBitmap(Write("junk.bmp", QByteArray("junk")));
  EXPECT_EQ(graphics.Picture3.Width(), 96);
  EXPECT_EQ(graphics.Picture3.Image().pixel(64, 32), qRgb(9, 99, 199));
}

}  // namespace
}  // namespace tikirama
