#pragma once

#include <QImage>
#include <QRect>

#include "Geometry.h"
#include "PixelBuffer.h"

namespace tikirama {

// A Qt image over the buffer's own memory, at 96 dots per inch: painting on
// it paints on the buffer. It must not outlive the buffer or a resize of it.
QImage ImageOver(PixelBuffer& pixels);

// A read-only Qt image over the buffer's memory, for showing it on screen.
QImage ImageOf(const PixelBuffer& pixels);

// The pixels of a Qt image, copied in the buffer's layout.
PixelBuffer PixelsOf(const QImage& image);

inline QRect ToQRect(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace tikirama
