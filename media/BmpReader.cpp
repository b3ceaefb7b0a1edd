#include "BmpReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace tikirama {

namespace {

constexpr std::int64_t FileHeaderSize = 14;
// Far beyond any picture of the game, and small enough that a damaged header
// cannot make the reader ask for gigabytes.
constexpr int LargestSide = 32768;
constexpr std::int64_t MostPixels = 64 * 1024 * 1024;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3, AlphaBitfields = 6 };

// Little-endian fields at a byte offset of the file.
class Bytes {
 public:
  explicit Bytes(const QByteArray& data) : data_(data) {}
  std::int64_t Size() const { return data_.size(); }
  std::uint32_t U16(std::int64_t at) const { return Byte(at) | Byte(at + 1) << 8; }
  std::uint32_t U32(std::int64_t at) const { return U16(at) | U16(at + 2) << 16; }
  std::int32_t S32(std::int64_t at) const { return static_cast<std::int32_t>(U32(at)); }

 private:
  std::uint32_t Byte(std::int64_t at) const { return static_cast<std::uint8_t>(data_[static_cast<qsizetype>(at)]); }
  const QByteArray& data_;
};

struct Layout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = Rgb;
  std::int64_t dataOffset = 0;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  std::int64_t RowBytes() const { return (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4; }
};

// Whether a run-length coded picture's data holds every row: it must reach
// its end-of-picture mark, or end its last row, before the file ends.
bool RunsAreComplete(const Bytes& b, const Layout& layout) {
  std::int64_t at = layout.dataOffset;
  int rowsEnded = 0;
  while (at + 2 <= b.Size()) {
    const std::uint32_t count = b.U16(at) & 0xff;
    const std::uint32_t code = b.U16(at) >> 8;
    at += 2;
    if (count > 0) continue;  // a run of one colour (or colour pair)
    if (code == 0) {
      if (++rowsEnded >= layout.height) return true;
    } else if (code == 1) {
      return true;
    } else if (code == 2) {
      at += 2;  // a jump to the right and down
    } else {
      // A stretch of `code` pixels written out, padded to whole byte pairs.
      const std::int64_t bytes = layout.compression == Rle8 ? code : (code + 1) / 2;
      at += (bytes + 1) / 2 * 2;
    }
  }
  return false;
}

using Checked = std::variant<Layout, std::string>;

Checked ReadLayout(const Bytes& b) {
  if (b.Size() < FileHeaderSize + 16) return std::string("the file is too short to be a BMP picture");
  if (b.U16(0) != ('B' | 'M' << 8)) return std::string("the file is not a BMP picture");
  Layout layout;
  layout.dataOffset = b.U32(10);
  const std::uint32_t headerSize = b.U32(14);
  if (headerSize == 12) {
    layout.width = static_cast<int>(b.U16(18));
    layout.height = static_cast<int>(b.U16(20));
    layout.bitsPerPixel = b.U16(24);
  } else if (headerSize >= 40 && headerSize <= 124) {
    if (b.Size() < FileHeaderSize + headerSize) return std::string("the picture's header is cut short");
    layout.width = b.S32(18);
    // A negative height marks a picture stored top row first.
    const std::int64_t height = b.S32(22);
    layout.topDown = height < 0;
    layout.height = static_cast<int>(std::min<std::int64_t>(height < 0 ? -height : height, LargestSide + 1));
    layout.bitsPerPixel = b.U16(28);
    layout.compression = b.U32(30);
  } else {
    return "the picture's header has an unknown size (" + std::to_string(headerSize) + " bytes)";
  }
  if (layout.width <= 0 || layout.height <= 0 || layout.width > LargestSide || layout.height > LargestSide ||
      std::int64_t{layout.width} * layout.height > MostPixels) {
    return std::string("the picture's size is not valid");
  }

  const bool bitfields = layout.compression == Bitfields || layout.compression == AlphaBitfields;
  if (layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32) {
    if (bitfields) {
      if (b.Size() < FileHeaderSize + 40 + 12) return std::string("the picture's colour masks are cut short");
      for (std::size_t k = 0; k < 3; ++k) layout.masks[k] = b.U32(FileHeaderSize + 40 + 4 * static_cast<std::int64_t>(k));
    } else if (layout.compression != Rgb) {
      return std::string("the picture's compression does not fit its colour depth");
    } else if (layout.bitsPerPixel == 16) {
      layout.masks = {0x7C00, 0x03E0, 0x001F};
    } else {
      layout.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
  }

  if (layout.dataOffset >= b.Size()) return std::string("the picture has no pixel data");
  const bool compressed = layout.compression == Rle8 || layout.compression == Rle4;
  if (!compressed && layout.dataOffset + layout.RowBytes() * layout.height > b.Size()) {
    return std::string("the picture's pixel data is cut short");
  }
  if (compressed && !RunsAreComplete(b, layout)) return std::string("the picture's pixel data is cut short");
  return layout;
}

// A colour channel of a pixel, widened from its mask's bits to 0..255.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t largest = mask >> shift;
  const std::uint32_t value = (pixel & mask) >> shift;
  return static_cast<int>((std::uint64_t{value} * 255 + largest / 2) / largest);
}

QImage DecodeSixteenBit(const QByteArray& file, const Layout& layout) {
  const Bytes b(file);
  QImage picture(layout.width, layout.height, QImage::Format_RGB32);
  for (int row = 0; row < layout.height; ++row) {
    const int y = layout.topDown ? row : layout.height - 1 - row;
    const std::int64_t start = layout.dataOffset + layout.RowBytes() * row;
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < layout.width; ++x) {
      const std::uint32_t pixel = b.U16(start + 2 * std::int64_t{x});
      out[x] = qRgb(Channel(pixel, layout.masks[0]), Channel(pixel, layout.masks[1]), Channel(pixel, layout.masks[2]));
    }
  }
  return picture;
}

}  // namespace

std::variant<QImage, std::string> ReadBmp(const QByteArray& file) {
  const Checked checked = ReadLayout(Bytes(file));
  if (const auto* problem = std::get_if<std::string>(&checked)) return *problem;
  const Layout& layout = std::get<Layout>(checked);
  if (layout.bitsPerPixel == 16) return DecodeSixteenBit(file, layout);
  QImage picture = QImage::fromData(file, "BMP");
  if (picture.isNull()) return std::string("the picture's data cannot be read as a BMP picture");
  return picture;
}

}  // namespace tikirama
