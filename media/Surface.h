#pragma once

#include <QColor>
#include <QImage>

namespace tikirama {

enum class Weight { Regular, Bold };
enum class Slant { Upright, Italic };

// The font state of a drawing destination: the game's typeface at a size in
// points (at 96 dots per inch, whatever the screen), bold or not, italic or not.
struct FontSpec {
  double points = 9.75;
  Weight weight = Weight::Bold;
  Slant slant = Slant::Upright;
};

// An off-screen picture with a persistent image: what is loaded or drawn into
// it stays until it is cleared or replaced, so it can serve as the source of
// rectangle copies. Pixels are 32-bit RGB.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, QColor background = Qt::white);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  QColor Background() const { return background_; }

  // Gives the surface a new size; the contents become the background colour.
  void Resize(int width, int height);
  // Empties the surface to its background colour.
  void Clear();
  // Replaces the picture, taking its size (a surface that resizes to its picture).
  void SetPicture(const QImage& picture);

  FontSpec& Font() { return font_; }
  const FontSpec& Font() const { return font_; }

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
  QColor background_ = Qt::white;
  FontSpec font_;
};

}  // namespace tikirama
