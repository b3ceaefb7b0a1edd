// The Windows icon file the build makes from the game's icon picture.
#include "IconFile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tikirama::win32 {
namespace {

std::uint32_t DwordAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

std::uint16_t WordAt(const std::string& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(DwordAt(bytes, offset) & 0xFFFF);
}

TEST(IconFile, ListsBothPicturesWithTheirSizesAndPlaces) {
  const std::string bytes = IconFile({PixelBuffer(32, 32, White), PixelBuffer(16, 16, White)});
  EXPECT_EQ(WordAt(bytes, 0), 0);
  EXPECT_EQ(WordAt(bytes, 2), 1);  // an icon
  EXPECT_EQ(WordAt(bytes, 4), 2);
  // 32 x 32: header, colours and a mask of 32 rows of 4 bytes.
  EXPECT_EQ(bytes[6], 32);
  EXPECT_EQ(bytes[7], 32);
  EXPECT_EQ(WordAt(bytes, 12), 32);
  EXPECT_EQ(DwordAt(bytes, 14), 40u + 4096u + 128u);
  EXPECT_EQ(DwordAt(bytes, 18), 38u);
  // 16 x 16: its mask rows are padded to 4 bytes as well.
  EXPECT_EQ(bytes[22], 16);
  EXPECT_EQ(DwordAt(bytes, 30), 40u + 1024u + 64u);
  EXPECT_EQ(DwordAt(bytes, 34), 38u + 4264u);
  EXPECT_EQ(bytes.size(), 38u + 4264u + 1128u);
}

TEST(IconFile, StoresEachPictureBottomUpAtTwiceItsHeight) {
  PixelBuffer picture(32, 32, White);
  picture.Set(0, 0, Colour{255, 0, 0});
  picture.Set(31, 31, Colour{0, 0, 255});
  const std::string bytes = IconFile({picture});
  const std::size_t image = 6 + 16;
  EXPECT_EQ(DwordAt(bytes, image), 40u);
  EXPECT_EQ(DwordAt(bytes, image + 4), 32u);
  EXPECT_EQ(DwordAt(bytes, image + 8), 64u);
  EXPECT_EQ(WordAt(bytes, image + 14), 32);
  const std::size_t colours = image + 40;
  EXPECT_EQ(DwordAt(bytes, colours + 31 * 128), 0xFFFF0000u);  // the top-left pixel comes last
  EXPECT_EQ(DwordAt(bytes, colours + 31 * 4), 0xFF0000FFu);    // the bottom-right one in the first row
  // The mask is clear everywhere: the alpha channel decides.
  for (std::size_t i = colours + 4096; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "at " << i;
}

TEST(HalfSize, AveragesEachSquareOfFourPixelsAlphaIncluded) {
  PixelBuffer picture(5, 4, Black);  // the odd last column is dropped
  picture.Row(0)[0] = 0xFF0000FF;
  picture.Row(0)[1] = 0xFF0000FF;
  picture.Row(1)[0] = 0xFF0000FF;
  picture.Row(1)[1] = 0x00000000;
  const PixelBuffer half = HalfSize(picture);
  ASSERT_EQ(half.Width(), 2);
  ASSERT_EQ(half.Height(), 2);
  EXPECT_EQ(half.At(0, 0), 0xBF0000BFu);  // three of four: 765 / 4 rounds to 191
  EXPECT_EQ(half.At(1, 1), Black.Pixel());
}

}  // namespace
}  // namespace tikirama::win32
