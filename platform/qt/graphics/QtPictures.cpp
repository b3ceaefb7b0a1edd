/*
 * Converts between the game's pixel buffers and Qt images. ImageOver and ImageOf wrap the buffer's
 * memory without copying, while PixelsOf makes an independent copy.
 */
#include "QtPictures.h"

#include <algorithm>

namespace tikirama {

namespace {
// 96 dots per inch, so that a point size always means the same number of pixels.
constexpr int DotsPerMeter = 3780;

// One inch is 0.0254 m, so 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre.
QImage AtScreenResolution(QImage image) {
  image.setDotsPerMeterX(DotsPerMeter);
  image.setDotsPerMeterY(DotsPerMeter);
  return image;
}
}  // namespace

QImage ImageOver(PixelBuffer& pixels) {
  return AtScreenResolution(QImage(reinterpret_cast<uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                                   pixels.BytesPerLine(), QImage::Format_RGB32));
}

QImage ImageOf(const PixelBuffer& pixels) {
  return AtScreenResolution(QImage(reinterpret_cast<const uchar*>(pixels.Data()), pixels.Width(), pixels.Height(),
                                   pixels.BytesPerLine(), QImage::Format_RGB32));
}

PixelBuffer PixelsOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  PixelBuffer pixels(rgb.width(), rgb.height(), {});
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // The top byte of an RGB32 pixel carries no colour and may hold anything, so it is set to 255:
    // 0x00123456 becomes 0xFF123456.
    std::transform(row, row + rgb.width(), pixels.Row(y), [](QRgb p) { return p | 0xFF000000u; });
  }
  return pixels;
}

}  // namespace tikirama
