/*
 * Builds BMP files in memory or with ImageMagick's convert, loads them with LoadBitmap into a
 * Surface, and compares the pixels with the function that drew them. A pattern maps (x, y) to a
 * colour and serves both as the source of the file's bytes and as the expected answer, so no
 * picture files are stored beside the tests. Broken files must give a reason and leave the surface
 * as it was. The last tests send sheets through GraphicsReelPictures and look at the strips and
 * the payoff picture in Graphics.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Drawing.h"
#include "GraphicsReelPictures.h"
#include "fakes/LocalFileStore.h"
#include "fakes/TemporaryFolder.h"

namespace tikirama {
namespace {

// At 24 bits a row is 21 bytes plus 3 of padding, at 16 bits 14 plus 2, at 8 bits 7 plus 1.
constexpr int W = 7;  // odd, so every row needs padding
constexpr int H = 5;

// Eight colours whose channels are all 0 or 255, exact at every colour depth.
constexpr std::array<std::uint32_t, 8> Primaries = {0xff000000, 0xffff0000, 0xff00ff00, 0xff0000ff,
                                           0xffffff00, 0xff00ffff, 0xffff00ff, 0xffffffff};

constexpr std::uint32_t Rgb(int r, int g, int b) { return Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)}.Pixel(); }
constexpr int Red(std::uint32_t c) { return Colour::FromPixel(c).r; }
constexpr int Green(std::uint32_t c) { return Colour::FromPixel(c).g; }
constexpr int Blue(std::uint32_t c) { return Colour::FromPixel(c).b; }

using Pattern = std::function<std::uint32_t(int x, int y)>;
// Each row starts two colours further on, so rows 1 and 3 begin with entries 2 and 6 and a picture
// loaded upside down fails there. Rows 0 and 4 are alike, since 2 * 4 wraps to 0.
const Pattern EightColours = [](int x, int y) { return Primaries[static_cast<std::size_t>((x + 2 * y) % 8)]; };
// White where x + y is a multiple of 3, black elsewhere, for the one-bit form.
const Pattern TwoColours = [](int x, int y) { return Primaries[(x + y) % 3 == 0 ? 7u : 0u]; };
// All 35 pixels differ, yet they fit a palette of 256. Blue runs past a byte and is cut by the
// cast in Rgb: at (6, 4) it is 319, stored as 63.
const Pattern ManyColours = [](int x, int y) { return Rgb(37 * x + 3, 51 * y + 5, 13 * x * y + 7); };

// Must stay the same formula as the one in EightColours: WriteBmp stores this index and writes
// Primaries as the palette in order, so the index has to lead back to the colour the pattern
// expects.
int PaletteIndex(int x, int y) { return (x + 2 * y) % 8; }

// A minimal BMP writer for the forms a paint program may write and the
// conversion tool cannot.
class BmpWriter {
 public:
  std::string bytes;
  void U8(int v) { bytes += static_cast<char>(v & 0xff); }
  // Low byte first, as BMP stores its numbers; U32 builds on this, so 0x12345678 is written as 78
  // 56 34 12.
  void U16(std::uint32_t v) { U8(static_cast<int>(v)); U8(static_cast<int>(v >> 8)); }
  void U32(std::uint32_t v) { U16(v & 0xffff); U16(v >> 16); }
  // Counts from the row's own start, so the result does not depend on what was written before it:
  // 21 bytes grow to 24.
  void PadRow(std::size_t rowStart) { while ((bytes.size() - rowStart) % 4 != 0) U8(0); }
};

enum class Rows { BottomUp, TopDown };

// The defaults describe a plain 24-bit file with a 40-byte header. The cases below fill the fields
// by position, so their order matters: {40, 4, 2} means header size, bits and compression.
struct Form {
  std::uint32_t headerSize = 40;
  int bits = 24;
  std::uint32_t compression = 0;
  Rows rows = Rows::BottomUp;
  std::array<std::uint32_t, 3> masks{};
};

// Writes the 7 x 5 EightColours picture in the given form. The pixels are built first because both
// headers state sizes that depend on them; the three parts are joined at the end. Four bits are
// packed two to a byte only in the run-length branch, so 4 bits goes together with compression 2.
std::string WriteBmp(const Form& form) {
  BmpWriter pixels;
  const bool paletted = form.bits <= 8;
  for (int k = 0; k < H; ++k) {
    // k counts rows in file order and y is the picture row stored there: bottom-up, k = 0 stores
    // row 4.
    const int y = form.rows == Rows::TopDown ? k : H - 1 - k;
    const std::size_t start = pixels.bytes.size();
    // The first row stored has indices 0 to 6 and becomes 02 01, then 00 05 23 45 60 with a zero
    // byte to reach an even length, then 00 00.
    if (form.compression == 2) {  // RLE4: one run of two alternating colours, then the rest absolute
      pixels.U8(2);
      pixels.U8(PaletteIndex(0, y) << 4 | PaletteIndex(1, y));
      pixels.U8(0);
      pixels.U8(W - 2);
      for (int x = 2; x < W; x += 2) pixels.U8(PaletteIndex(x, y) << 4 | (x + 1 < W ? PaletteIndex(x + 1, y) : 0));
      while ((pixels.bytes.size() - start) % 2 != 0) pixels.U8(0);
      pixels.U8(0);
      // After a zero byte, 0 ends a row and 1 ends the picture, so the last stored row gets the 1.
      pixels.U8(k == H - 1 ? 1 : 0);
      // Encoded rows skip PadRow, since run-length data is not aligned to four bytes.
      continue;
    }
    for (int x = 0; x < W; ++x) {
      const std::uint32_t c = EightColours(x, y);
      if (paletted) {
        pixels.U8(PaletteIndex(x, y));
      } else if (form.bits == 16) {
        // The green mask picks the packing. Without masks a 16-bit file means five bits for each
        // channel, so yellow is 0x7FE0 there and 0xFFE0 with the 5-6-5 masks.
        const bool six = form.masks[1] == 0x07E0;
        const auto v = static_cast<std::uint32_t>(six ? (Red(c) >> 3) << 11 | (Green(c) >> 2) << 5 | Blue(c) >> 3
                                                      : (Red(c) >> 3) << 10 | (Green(c) >> 3) << 5 | Blue(c) >> 3);
        pixels.U16(v);
      } else {
        // BMP keeps the channels in the order blue, green, red.
        pixels.U8(Blue(c));
        pixels.U8(Green(c));
        pixels.U8(Red(c));
      }
    }
    pixels.PadRow(start);
  }

  BmpWriter info;
  // The 12-byte header has 16-bit sizes and no fields for compression or the number of colours, so
  // neither is written.
  if (form.headerSize == 12) {
    info.U32(12); info.U16(W); info.U16(H); info.U16(1); info.U16(static_cast<std::uint32_t>(form.bits));
  } else {
    info.U32(form.headerSize); info.U32(W);
    // A negative height marks rows stored top first; -5 is written as FB FF FF FF.
    info.U32(form.rows == Rows::TopDown ? static_cast<std::uint32_t>(-H) : H);
    info.U16(1); info.U16(static_cast<std::uint32_t>(form.bits)); info.U32(form.compression);
    info.U32(static_cast<std::uint32_t>(pixels.bytes.size())); info.U32(2835); info.U32(2835);
    // States 8 colours in use, so the palette is shorter than the depth would allow and the pixels
    // begin right after those entries.
    info.U32(paletted ? 8 : 0); info.U32(0);
    // After a 40-byte header the masks follow it; in a 124-byte header the same position lies
    // inside the header, and the zero fill below then completes it.
    if (form.compression == 3) for (std::uint32_t m : form.masks) info.U32(m);
    while (info.bytes.size() < form.headerSize) info.U8(0);
  }
  // Palette entries take four bytes, the last one zero, but three after a 12-byte header.
  if (paletted) {
    for (std::uint32_t c : Primaries) {
      info.U8(Blue(c)); info.U8(Green(c)); info.U8(Red(c));
      if (form.headerSize != 12) info.U8(0);
    }
    // A core header's palette always has an entry for every index.
    if (form.headerSize == 12) for (int k = 8; k < 256; ++k) { info.U8(0); info.U8(0); info.U8(0); }
  }
  BmpWriter file;
  // The pixels start after the 14-byte file header, the info header, any masks and the palette: at
  // 54 for the default form, and at 14 + 12 + 768 = 794 for core8.
  const auto offset = static_cast<std::uint32_t>(14 + info.bytes.size());
  file.U8('B'); file.U8('M');
  file.U32(offset + static_cast<std::uint32_t>(pixels.bytes.size())); file.U32(0); file.U32(offset);
  return file.bytes + info.bytes + pixels.bytes;
}

// A plain 24-bit picture of any size, stored bottom row first.
std::string TrueColourBmp(int width, int height, const Pattern& pattern) {
  BmpWriter pixels;
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = pixels.bytes.size();
    for (int x = 0; x < width; ++x) {
      pixels.U8(Blue(pattern(x, y)));
      pixels.U8(Green(pattern(x, y)));
      pixels.U8(Red(pattern(x, y)));
    }
    pixels.PadRow(start);
  }
  BmpWriter file;
  const auto size = static_cast<std::uint32_t>(14 + 40 + pixels.bytes.size());
  file.U8('B'); file.U8('M'); file.U32(size); file.U32(0); file.U32(14 + 40);
  file.U32(40); file.U32(static_cast<std::uint32_t>(width)); file.U32(static_cast<std::uint32_t>(height));
  file.U16(1); file.U16(24); file.U32(0); file.U32(static_cast<std::uint32_t>(pixels.bytes.size()));
  file.U32(2835); file.U32(2835); file.U32(0); file.U32(0);
  return file.bytes + pixels.bytes;
}

// GoogleTest makes a new fixture for each test, so each one has its own folder object and file
// store.
class BitmapTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) { return dir.FilePath(name); }
  // Returns the full path so that a call can stand directly as LoadBitmap's argument. An empty
  // result from ReplaceAll means success. The check is an EXPECT because an ASSERT cannot be used
  // in a function that returns a value.
  std::string Write(const std::string& name, const std::string& bytes) {
    EXPECT_FALSE(files.ReplaceAll(Path(name), bytes));
    return Path(name);
  }
  // The size is asserted first, so that a picture of the wrong size ends the comparison before any
  // pixel is read out of range.
  void ExpectPattern(const Surface& s, const Pattern& pattern) {
    ASSERT_EQ(s.Width(), W);
    ASSERT_EQ(s.Height(), H);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) EXPECT_EQ(s.Pixels().At(x, y), pattern(x, y)) << x << "," << y;
    }
  }
  fakes::TemporaryFolder dir{"tikirama-bitmaps"};
  fakes::LocalFileStore files;
};

struct WrittenCase {
  const char* name;
  Form form;
};

class WrittenBmpTest : public BitmapTest, public ::testing::WithParamInterface<WrittenCase> {};

TEST_P(WrittenBmpTest, LoadsWithEveryPixelRight) {
  // Starts at 3 x 3, so the load has to change the size as well as the pixels.
  Surface surface(3, 3);
  const auto error = LoadBitmap(surface, files, Write("picture.bmp", WriteBmp(GetParam().form)));
  ASSERT_FALSE(error) << *error;
  ExpectPattern(surface, EightColours);
}

// The case names become part of the test names, so they hold only letters, digits and underscores.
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

// The last two fields are what the converted file's own header must state, so that a tool that
// picks another form fails the case instead of quietly testing something else.
struct ConvertCase {
  const char* name;
  const Pattern* pattern;
  std::string options;  // between the source and the destination
  int bits;
  int compression;
};

class ConvertedBmpTest : public BitmapTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertedBmpTest, LoadsWithEveryPixelRight) {
  // Skips instead of failing where the tool is absent, so on such a machine these forms go
  // untested.
  if (std::system("command -v convert > /dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick's convert is not installed";
  const ConvertCase& c = GetParam();
  // The source as a plain PPM picture, which the tool reads as it is.
  std::string source = "P6\n" + std::to_string(W) + " " + std::to_string(H) + "\n255\n";
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const std::uint32_t p = (*c.pattern)(x, y);
      // P6 data is red, green, blue from the top row down, without padding: the reverse of the BMP
      // order in both respects.
      source += {static_cast<char>(Red(p)), static_cast<char>(Green(p)), static_cast<char>(Blue(p))};
    }
  }
  Write("source.ppm", source);
  // The paths are quoted for the shell, while the options stay unquoted so that it splits them
  // into separate arguments.
  const std::string command = "convert '" + Path("source.ppm") + "' " + c.options + " '" + Path("out.bmp") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  // The tool wrote the form this case is about.
  const auto read = files.ReadAll(Path("out.bmp"), SIZE_MAX);
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  const std::string& bytes = std::get<std::string>(read);
  // 34 bytes reach the end of the compression field, which makes the two reads below valid.
  ASSERT_GE(bytes.size(), 34u);
  // The depth is at offset 28 and the compression at 30. Reading the low byte is enough, as the
  // expected values are at most 32.
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[28]), c.bits);
  EXPECT_EQ(static_cast<std::uint8_t>(bytes[30]), c.compression);

  Surface surface(3, 3);
  const auto error = LoadBitmap(surface, files, Path("out.bmp"));
  ASSERT_FALSE(error) << *error;
  ExpectPattern(surface, *c.pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, ConvertedBmpTest,
    ::testing::Values(
        ConvertCase{"onebit", &TwoColours, "-type Bilevel -define bmp:format=bmp3", 1, 0},
        ConvertCase{"fourbit", &EightColours, "-type Palette -compress None -define bmp:format=bmp3", 4, 0},
        ConvertCase{"eightbit", &ManyColours, "-type Palette -compress None -define bmp:format=bmp3", 8, 0},
        ConvertCase{"rle8", &ManyColours, "-type Palette -compress RLE -define bmp:format=bmp3", 8, 1},
        ConvertCase{"truecolour24", &ManyColours, "-type TrueColor -define bmp:format=bmp3", 24, 0},
        ConvertCase{"v5header24", &ManyColours, "-type TrueColor", 24, 0},
        ConvertCase{"rgb565", &EightColours, "-type TrueColor -define bmp:subtype=RGB565", 16, 3},
        ConvertCase{"alpha32", &ManyColours, "-type TrueColorAlpha", 32, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
  const char* name;
  std::function<std::string()> bytes;
};

// Count must not exceed the size: the subtraction would wrap around and the string would come back
// whole.
std::string Chopped(std::string bytes, std::size_t count) { return bytes.substr(0, bytes.size() - count); }

class BrokenBmpTest : public BitmapTest, public ::testing::WithParamInterface<BrokenCase> {};

// The surface's size and colour differ from those of the 7 x 5 picture, so even a change of size
// before the failure is noticed.
TEST_P(BrokenBmpTest, IsRefusedWithAReasonAndTheSurfaceIsKept) {
  Surface surface(4, 2, Colour{1, 2, 3});
  const PixelBuffer before = surface.Pixels();
  const auto error = LoadBitmap(surface, files, Write("broken.bmp", GetParam().bytes()));
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  EXPECT_EQ(surface.Pixels(), before);
}

// The default file is 174 bytes with a 54-byte head, so cutting at 30 ends inside the info header.
// The other cuts are longer than the row padding: 5 takes 3 padding bytes and 2 of the last pixel.
// Cutting 6 from the runs leaves the last row as 02 01 00 05, which promises five indices that
// never come. The patched bytes are the low bytes of width (18), header size (14) and depth (28).
INSTANTIATE_TEST_SUITE_P(
    Bmp, BrokenBmpTest,
    ::testing::Values(
        BrokenCase{"empty", [] { return std::string(); }},
        BrokenCase{"text", [] { return std::string("this is not a picture, only a few words of text"); }},
        BrokenCase{"png", [] { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0", 29); }},
        BrokenCase{"header_cut", [] { return WriteBmp({}).substr(0, 30); }},
        BrokenCase{"pixels_cut", [] { return Chopped(WriteBmp({}), 5); }},
        BrokenCase{"sixteen_bit_cut", [] { return Chopped(WriteBmp({40, 16}), 3); }},
        BrokenCase{"rle_cut", [] { return Chopped(WriteBmp({40, 4, 2}), 6); }},
        BrokenCase{"zero_width", [] { std::string b = WriteBmp({}); b[18] = 0; return b; }},
        BrokenCase{"unknown_header", [] { std::string b = WriteBmp({}); b[14] = 20; return b; }},
        BrokenCase{"unknown_depth", [] { std::string b = WriteBmp({}); b[28] = 7; return b; }},
        BrokenCase{"top_down_runs", [] { return WriteBmp({40, 4, 2, Rows::TopDown}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BitmapTest, AMissingFileIsRefusedAndTheSurfaceIsKept) {
  Surface surface(4, 2, Colour{1, 2, 3});
  const PixelBuffer before = surface.Pixels();
  const auto error = LoadBitmap(surface, files, Path("absent.bmp"));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("does not exist"), std::string::npos);
  EXPECT_EQ(surface.Pixels(), before);
}

// The whole message is compared: the words in brackets are the file store's reason, carried inside
// the loader's sentence.
TEST_F(BitmapTest, AFolderInThePicturesPlaceIsRefusedWithTheStoresReason) {
  std::filesystem::create_directory(Path("folder.bmp"));
  Surface surface(4, 2, Colour{1, 2, 3});
  const auto error = LoadBitmap(surface, files, Path("folder.bmp"));
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "it cannot be read (it is a folder, not a file)");
  EXPECT_EQ(surface.Width(), 4);
}

// A reel-symbol sheet of 64 x 64 tiles, each in its own colour with a row
// number in its blue channel, so a copy shows which tile and rows it took.
std::string ReelSheet(int width, int height) {
  return TrueColourBmp(width, height, [](int x, int y) { return Rgb(30 * (x / 64) + 10, 30 * (y / 64) + 10, y % 64); });
}

TEST_F(BitmapTest, ReelTilesGoToTheirStripRows) {
  Write("reels.bmp", ReelSheet(192, 192));
  Graphics graphics;
  GraphicsReelPictures pictures(graphics, files);
  pictures.ClearStrips();
  ASSERT_FALSE(pictures.LoadReelBitmap(Path("reels.bmp")));
  // Code 4 is the middle tile, code 7 the middle of the bottom row.
  pictures.CopyTile(1, 4, 10, 20, 100);
  pictures.CopyTile(2, 7, 0, 64, 0);

  const PixelBuffer& strip = graphics.ReelStrips[1].Pixels();
  // Blue must run from 10 to 29, which proves the starting line; the three columns prove the full
  // tile width.
  for (int row = 0; row < 20; ++row) {
    for (int x : {0, 31, 63}) EXPECT_EQ(strip.At(x, 100 + row), Rgb(40, 40, 10 + row)) << row;
  }
  EXPECT_EQ(strip.At(5, 99), Rgb(255, 255, 255));
  EXPECT_EQ(strip.At(5, 120), Rgb(255, 255, 255));
  EXPECT_EQ(graphics.ReelStrips[2].Pixels().At(0, 0), Rgb(40, 70, 0));
  EXPECT_EQ(graphics.ReelStrips[2].Pixels().At(63, 63), Rgb(40, 70, 63));
  EXPECT_EQ(graphics.ReelStrips[2].Pixels().At(0, 64), Rgb(255, 255, 255));
  EXPECT_EQ(graphics.ReelStrips[0].Pixels().At(0, 100), Rgb(255, 255, 255));
}

// A height of 128 holds two rows of three tiles, six in all; the third row needs 192.
TEST_F(BitmapTest, AReelSheetTooSmallForEightTilesIsRefused) {
  Write("small.bmp", ReelSheet(192, 128));
  Graphics graphics;
  GraphicsReelPictures pictures(graphics, files);
  pictures.ClearStrips();
  const auto error = pictures.LoadReelBitmap(Path("small.bmp"));
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("192 x 192"), std::string::npos) << *error;
  // With no sheet loaded, a copy leaves the strip white.
  pictures.CopyTile(0, 1, 0, 64, 0);
  EXPECT_EQ(graphics.ReelStrips[0].Pixels().At(10, 10), Rgb(255, 255, 255));
}

// Tries both ways to fail, a missing file and one that is no picture, and the good sheet must
// outlast them.
TEST_F(BitmapTest, AnUnreadablePayoffSheetKeepsThePreviousOne) {
  Graphics graphics;
  GraphicsReelPictures pictures(graphics, files);
  Write("pay.bmp", TrueColourBmp(96, 96, [](int, int) { return Rgb(9, 99, 199); }));
  pictures.LoadPayBitmap(Path("pay.bmp"));
  EXPECT_EQ(graphics.PayBitmap.Pixels().At(64, 32), Rgb(9, 99, 199));
  pictures.LoadPayBitmap(Path("absent.bmp"));
  pictures.LoadPayBitmap(Write("junk.bmp", "junk"));
  EXPECT_EQ(graphics.PayBitmap.Width(), 96);
  EXPECT_EQ(graphics.PayBitmap.Pixels().At(64, 32), Rgb(9, 99, 199));
}

// Before the first payoff sheet there is no picture at all, rather than a
// blank one whose white squares the panel would show.
TEST_F(BitmapTest, APayoffSheetMissingFromTheStartLeavesThePictureEmpty) {
  Graphics graphics;
  GraphicsReelPictures pictures(graphics, files);
  // Checked before any load as well, so that creating GraphicsReelPictures is shown not to fill
  // the picture.
  EXPECT_TRUE(graphics.PayBitmap.Pixels().Empty());
  pictures.LoadPayBitmap(Path("absent.bmp"));
  EXPECT_TRUE(graphics.PayBitmap.Pixels().Empty());
}

}  // namespace
}  // namespace tikirama
