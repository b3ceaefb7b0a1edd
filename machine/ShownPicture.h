#pragma once

#include "Geometry.h"

namespace tikirama {

// The machine's picture shown at another size than its own, when the window
// around it would not fit the screen otherwise: how positions in the shown
// picture and the picture's own pixels map onto each other. A front end keeps
// one for the size it shows the picture at and asks it only while the
// picture is shown reduced.
class ShownPicture {
 public:
  // A picture of `width` x `height` pixels shown at `shownWidth` x
  // `shownHeight`.
  ShownPicture(int width, int height, int shownWidth, int shownHeight)
      : width_(width), height_(height), shownWidth_(shownWidth), shownHeight_(shownHeight) {}

  int ShownWidth() const { return shownWidth_; }
  int ShownHeight() const { return shownHeight_; }
  bool Reduced() const { return shownWidth_ != width_ || shownHeight_ != height_; }

  // The picture's pixel under a position in the shown picture (in shown
  // pixels, fractions allowed), rounded down, so a position left of or above
  // the picture stays outside it.
  Point PicturePixel(double x, double y) const;

  // The shown pixels that change when the picture's pixels of `changed` do.
  // A smooth scaling blends each screen pixel from the two picture pixels
  // around its place, which reach past the scaled rectangle where a denser
  // screen enlarges the reduced picture again; so the rectangle grows by one
  // picture pixel on every side before it is scaled and rounded outwards,
  // and is clipped to the shown picture.
  Rect ShownArea(const Rect& changed) const;

  // A rectangle of the picture (a control laid over it) at the shown size,
  // each edge rounded to the nearest shown pixel.
  Rect Scaled(const Rect& r) const;
  // A length down the picture (a font's pixel height) at the shown size,
  // rounded to the nearest shown pixel and never below one.
  int ScaledHeight(int pixels) const;

 private:
  int width_;
  int height_;
  int shownWidth_;
  int shownHeight_;
};

// A picture of `width` x `height` pixels where `roomWidth` x `roomHeight` is
// all there is for it (a screen's free area less what the window adds around
// the picture: frame, title bar, menu bar): shown at its own size when it
// fits, else at the largest uniform reduction that fits, rounded down to
// whole pixels and never below one pixel. A picture is never enlarged here;
// the window system takes care of screens with more dots per inch.
ShownPicture FitPicture(int width, int height, int roomWidth, int roomHeight);

}  // namespace tikirama
