/*
 * Builds the icon file in memory, low byte first: a 6-byte header, a 16-byte entry for each
 * picture, then the pictures in the same order. The entries hold offsets worked out from ImageSize
 * before any picture is written, so ImageSize and PutImage must agree to the byte. HalfSize makes
 * a smaller picture to go with a large one.
 */
#include "IconFile.h"

#include <cstdint>

namespace tikirama::win32 {

namespace {

void PutWord(std::string& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8));
}

void PutDword(std::string& bytes, std::uint32_t value) {
  PutWord(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
  PutWord(bytes, static_cast<std::uint16_t>(value >> 16));
}

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t HeaderSize = 40;  // BITMAPINFOHEADER

// One bit a pixel, with rows padded to 4 bytes: 32 pixels take 4 bytes, 33 take 8.
std::size_t MaskRowBytes(int width) { return static_cast<std::size_t>((width + 31) / 32 * 4); }

// PutImage writes 4 bytes a pixel without padding, so BytesPerLine has to be four times the width
// for this to match.
std::size_t ImageSize(const PixelBuffer& picture) {
  const auto height = static_cast<std::size_t>(picture.Height());
  return HeaderSize + static_cast<std::size_t>(picture.BytesPerLine()) * height + MaskRowBytes(picture.Width()) * height;
}

// The picture as a device-independent bitmap of twice its height: the
// colours bottom-up, then the mask, which the alpha channel makes unneeded.
void PutImage(std::string& bytes, const PixelBuffer& picture) {
  const int width = picture.Width();
  const int height = picture.Height();
  PutDword(bytes, HeaderSize);
  PutDword(bytes, static_cast<std::uint32_t>(width));
  PutDword(bytes, static_cast<std::uint32_t>(height * 2));
  PutWord(bytes, 1);   // planes
  PutWord(bytes, 32);  // bits per pixel
  PutDword(bytes, 0);  // no compression
  PutDword(bytes, static_cast<std::uint32_t>(ImageSize(picture) - HeaderSize));
  // Resolution and palette counts, unused here.
  for (int i = 0; i < 4; ++i) PutDword(bytes, 0);
  for (int y = height - 1; y >= 0; --y) {
    // Low byte first, a pixel with alpha on top comes out as blue, green, red, alpha, the order a
    // 32-bit bitmap has.
    for (int x = 0; x < width; ++x) PutDword(bytes, picture.At(x, y));
  }
  bytes.append(MaskRowBytes(width) * static_cast<std::size_t>(height), '\0');
}

}  // namespace

std::string IconFile(const std::vector<PixelBuffer>& pictures) {
  std::string bytes;
  PutWord(bytes, 0);
  PutWord(bytes, 1);  // an icon, not a cursor
  PutWord(bytes, static_cast<std::uint16_t>(pictures.size()));
  // For pictures of 32 and 16 pixels a side, the first starts at 6 + 2 * 16 = 38. It takes 40 +
  // 4096 + 128 = 4264 bytes, so the second starts at 4302.
  std::size_t offset = DirectorySize + EntrySize * pictures.size();
  for (const PixelBuffer& picture : pictures) {
    // A side of 256 is written as 0.
    bytes.push_back(static_cast<char>(picture.Width() & 0xFF));
    bytes.push_back(static_cast<char>(picture.Height() & 0xFF));
    bytes.push_back(0);  // not a palette picture
    bytes.push_back(0);
    PutWord(bytes, 1);
    PutWord(bytes, 32);
    PutDword(bytes, static_cast<std::uint32_t>(ImageSize(picture)));
    PutDword(bytes, static_cast<std::uint32_t>(offset));
    offset += ImageSize(picture);
  }
  for (const PixelBuffer& picture : pictures) PutImage(bytes, picture);
  return bytes;
}

PixelBuffer HalfSize(const PixelBuffer& picture) {
  PixelBuffer half(picture.Width() / 2, picture.Height() / 2, Black);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      std::uint32_t pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) sum += (picture.At(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
        }
        // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1. The largest sum, 1020, gives
        // 255, so no channel spills into the next.
        pixel |= ((sum + 2) / 4) << shift;
      }
      half.Row(y)[x] = pixel;
    }
  }
  return half;
}

}  // namespace tikirama::win32
