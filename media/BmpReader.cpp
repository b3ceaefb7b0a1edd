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
  explicit Bytes(std::string_view data) : data_(data) {}
  std::int64_t Size() const { return static_cast<std::int64_t>(data_.size()); }
  // Past the end of the file every byte reads as 0; the layout check makes
  // sure the pixel data lies wholly inside.
  std::uint8_t Byte(std::int64_t at) const {
    return at >= 0 && at < Size() ? static_cast<std::uint8_t>(data_[static_cast<std::size_t>(at)]) : 0;
  }
  std::uint32_t U16(std::int64_t at) const { return Byte(at) | std::uint32_t{Byte(at + 1)} << 8; }
  std::uint32_t U32(std::int64_t at) const { return U16(at) | U16(at + 2) << 16; }
  std::int32_t S32(std::int64_t at) const { return static_cast<std::int32_t>(U32(at)); }

 private:
  std::string_view data_;
};

struct Layout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = Rgb;
  std::int64_t dataOffset = 0;
  std::uint32_t headerSize = 0;
  std::uint32_t coloursUsed = 0;  // 0: as many as the depth allows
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
  layout.headerSize = headerSize;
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
    layout.coloursUsed = b.U32(46);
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
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint32_t largest = mask >> shift;
  const std::uint32_t value = (pixel & mask) >> shift;
  return static_cast<std::uint8_t>((std::uint64_t{value} * 255 + largest / 2) / largest);
}

// The colour table of a picture of up to 8 bits per pixel. An index past the
// table's end shows black.
std::array<Colour, 256> ReadColourTable(const Bytes& b, const Layout& layout) {
  std::array<Colour, 256> table{};
  const std::int64_t entrySize = layout.headerSize == 12 ? 3 : 4;
  const std::int64_t start = FileHeaderSize + layout.headerSize;
  std::int64_t count = std::int64_t{1} << layout.bitsPerPixel;
  if (layout.headerSize != 12 && layout.coloursUsed > 0) count = std::min<std::int64_t>(count, layout.coloursUsed);
  count = std::min(count, (std::min(layout.dataOffset, b.Size()) - start) / entrySize);
  for (std::int64_t k = 0; k < count; ++k) {
    const std::int64_t at = start + k * entrySize;
    table[static_cast<std::size_t>(k)] = {b.Byte(at + 2), b.Byte(at + 1), b.Byte(at)};
  }
  return table;
}

// The row of the picture that the k-th stored row is.
int PictureRow(const Layout& layout, int k) { return layout.topDown ? k : layout.height - 1 - k; }

PixelBuffer DecodeRows(const Bytes& b, const Layout& layout) {
  PixelBuffer picture(layout.width, layout.height, Black);
  const auto table = layout.bitsPerPixel <= 8 ? ReadColourTable(b, layout) : std::array<Colour, 256>{};
  const std::uint32_t bits = layout.bitsPerPixel;
  for (int k = 0; k < layout.height; ++k) {
    const std::int64_t start = layout.dataOffset + layout.RowBytes() * k;
    std::uint32_t* out = picture.Row(PictureRow(layout, k));
    for (int x = 0; x < layout.width; ++x) {
      if (bits <= 8) {
        const std::int64_t bit = std::int64_t{x} * bits;
        const std::uint32_t byte = b.Byte(start + bit / 8);
        const std::uint32_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        out[x] = table[index].Pixel();
      } else if (bits == 24) {
        const std::int64_t at = start + 3 * std::int64_t{x};
        out[x] = Colour{b.Byte(at + 2), b.Byte(at + 1), b.Byte(at)}.Pixel();
      } else {
        const std::uint32_t pixel = bits == 16 ? b.U16(start + 2 * std::int64_t{x}) : b.U32(start + 4 * std::int64_t{x});
        out[x] = Colour{Channel(pixel, layout.masks[0]), Channel(pixel, layout.masks[1]),
                        Channel(pixel, layout.masks[2])}.Pixel();
      }
    }
  }
  return picture;
}

// Run-length coded pictures are stored bottom row first. Pixels that the
// runs skip over keep the first colour of the table.
PixelBuffer DecodeRuns(const Bytes& b, const Layout& layout) {
  const auto table = ReadColourTable(b, layout);
  PixelBuffer picture(layout.width, layout.height, table[0]);
  const bool fourBit = layout.compression == Rle4;
  int x = 0;
  int y = layout.height - 1;
  const auto put = [&](std::uint32_t index) {
    if (x >= 0 && x < layout.width && y >= 0) picture.Row(y)[x] = table[index].Pixel();
    ++x;
  };
  std::int64_t at = layout.dataOffset;
  while (at + 2 <= b.Size() && y >= 0) {
    const std::uint32_t count = b.Byte(at);
    const std::uint32_t code = b.Byte(at + 1);
    at += 2;
    if (count > 0) {
      for (std::uint32_t k = 0; k < count; ++k) put(fourBit ? (k % 2 == 0 ? code >> 4 : code & 15) : code);
    } else if (code == 0) {
      x = 0;
      --y;
    } else if (code == 1) {
      break;
    } else if (code == 2) {
      x += b.Byte(at);
      y -= b.Byte(at + 1);
      at += 2;
    } else {
      for (std::uint32_t k = 0; k < code; ++k) {
        const std::uint32_t byte = b.Byte(at + (fourBit ? k / 2 : k));
        put(fourBit ? (k % 2 == 0 ? byte >> 4 : byte & 15) : byte);
      }
      const std::int64_t bytes = fourBit ? (code + 1) / 2 : code;
      at += (bytes + 1) / 2 * 2;
    }
  }
  return picture;
}

// Whether the reader knows how to decode this depth with this compression.
bool Decodable(const Layout& layout) {
  switch (layout.bitsPerPixel) {
    case 1: return layout.compression == Rgb;
    case 4: return layout.compression == Rgb || (layout.compression == Rle4 && !layout.topDown);
    case 8: return layout.compression == Rgb || (layout.compression == Rle8 && !layout.topDown);
    case 24: return layout.compression == Rgb;
    case 16:
    case 32: return true;  // the compression was checked with the masks
    default: return false;
  }
}

}  // namespace

std::variant<PixelBuffer, std::string> ReadBmp(std::string_view file) {
  const Bytes b(file);
  const Checked checked = ReadLayout(b);
  if (const auto* problem = std::get_if<std::string>(&checked)) return *problem;
  const Layout& layout = std::get<Layout>(checked);
  if (!Decodable(layout)) return std::string("the picture's data cannot be read as a BMP picture");
  if (layout.compression == Rle4 || layout.compression == Rle8) return DecodeRuns(b, layout);
  return DecodeRows(b, layout);
}

}  // namespace tikirama
