#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <string>

#include "QtPictures.h"

namespace tikirama {

QIcon WindowIcon(const std::filesystem::path& dataFolder, const Graphics& graphics) {
  QIcon icon;
  // The largest size, 256, is left out: every size goes to the window system
  // as the window opens, and no window list draws one that large.
  for (const int size : {16, 32, 48, 64, 128}) {
    const auto path = dataFolder / ("tikirama-" + std::to_string(size) + ".png");
    QImage picture;
    if (picture.load(QString::fromStdString(path.string()), "PNG") && picture.width() == size) {
      icon.addPixmap(QPixmap::fromImage(picture));
    }
  }
  if (icon.isNull()) icon.addPixmap(QPixmap::fromImage(ImageOf(graphics.Icon.Pixels())));
  return icon;
}

}  // namespace tikirama
