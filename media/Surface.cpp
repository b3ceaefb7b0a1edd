#include "Surface.h"

namespace tikirama {

namespace {
// 96 dots per inch, so a point size always means the same number of pixels.
constexpr int DotsPerMeter = 3780;

QImage BlankImage(int width, int height, QColor background) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(DotsPerMeter);
  image.setDotsPerMeterY(DotsPerMeter);
  image.fill(background);
  return image;
}
}  // namespace

Surface::Surface(int width, int height, QColor background)
    : image_(BlankImage(width, height, background)), background_(background) {}

void Surface::Resize(int width, int height) { image_ = BlankImage(width, height, background_); }

void Surface::Clear() { image_.fill(background_); }

void Surface::SetPicture(const QImage& picture) {
  image_ = picture.convertToFormat(QImage::Format_RGB32);
  image_.setDotsPerMeterX(DotsPerMeter);
  image_.setDotsPerMeterY(DotsPerMeter);
}

}  // namespace tikirama
