#include "Graphics.h"

#include <QImage>
#include <QString>

namespace tikirama {

namespace {
// Loads a built-in picture of the program's resources into a surface of the
// expected size; the surface keeps its blank picture if the resource is absent.
void LoadBuiltIn(Surface& surface, const char* name) {
  const QImage picture(QStringLiteral(":/art/") + QString::fromLatin1(name));
  if (!picture.isNull()) surface.SetPicture(picture);
}
}  // namespace

Graphics::Graphics()
    : SlotWheel{Surface(64, 1968), Surface(64, 1968), Surface(64, 1968)},
      Handle{Surface(101, 226, QColor(0, 0, 255)), Surface(101, 72, QColor(0, 0, 255))},
      Digital(362, 42, Qt::black),
      Digits(181, 21, Qt::black),
      Banner(65, 20),
      Picture2(192, 192),
      Picture3(96, 96),
      Cabinet(353, 522, QColor(0, 0, 255)),
      TitlePlate(200, 128, QColor(0, 0, 255)),
      Icon(32, 32, QColor(0, 0, 255)) {
  for (auto& glyphs : Image1) glyphs = Surface(181, 21, Qt::black);
  for (auto& lamp : Image2) lamp = Surface(32, 41, QColor(0, 0, 255));

  LoadBuiltIn(Handle[0], "handle.png");
  LoadBuiltIn(Handle[1], "handle-eraser.png");
  LoadBuiltIn(Digital, "digital.png");
  for (int k = 0; k < 7; ++k) {
    LoadBuiltIn(Image1[static_cast<std::size_t>(k)], ("digits-" + std::to_string(k) + ".png").c_str());
  }
  for (int k = 0; k < 3; ++k) {
    LoadBuiltIn(Image2[static_cast<std::size_t>(k)], ("beacon-" + std::to_string(k) + ".png").c_str());
  }
  LoadBuiltIn(Cabinet, "cabinet.png");
  LoadBuiltIn(TitlePlate, "title.png");
  LoadBuiltIn(Icon, "icon.png");
  Digits = Image1[2];
  Banner.Font().points = 8.25;
  Banner.Font().weight = Weight::Regular;
}

}  // namespace tikirama
