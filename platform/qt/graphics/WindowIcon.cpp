#include "WindowIcon.h"

#include <png.h>

#include <QImage>
#include <QPixmap>
#include <optional>
#include <string>

#include "QtPictures.h"

namespace tikirama {

namespace {

// The picture of a PNG file, read with libpng itself: Qt's reader looks for
// image format plugins first, and loading them (with the SVG library) would
// hold up the window's first frame. Nothing when the file is missing or
// broken.
std::optional<QImage> PngPicture(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // Blue, green, red and alpha bytes are QImage's ARGB32 on this machine's
  // byte order.
  png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  QImage picture(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
  if (picture.isNull() ||
      !png_image_finish_read(&png, nullptr, picture.bits(), static_cast<png_int_32>(picture.bytesPerLine()), nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return picture;
}

}  // namespace

QIcon WindowIcon(const std::filesystem::path& dataFolder, const Graphics& graphics) {
  QIcon icon;
  // The largest size, 256, is left out: every size goes to the window system
  // as the window opens, and no window list draws one that large.
  for (const int size : {16, 32, 48, 64, 128}) {
    const auto picture = PngPicture(dataFolder / ("tikirama-" + std::to_string(size) + ".png"));
    if (picture && picture->width() == size) icon.addPixmap(QPixmap::fromImage(*picture));
  }
  if (icon.isNull()) icon.addPixmap(QPixmap::fromImage(ImageOf(graphics.Icon.Pixels())));
  return icon;
}

}  // namespace tikirama
