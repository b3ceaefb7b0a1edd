/*
 * Draws and measures text with the same font and resolution, so that measured widths fit what is
 * drawn. Drawing wraps the target buffer in an image for one call; measuring uses a one-pixel
 * image kept for the renderer's lifetime.
 */
#include "QtTextRenderer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "GameFont.h"
#include "QtPictures.h"

namespace tikirama {

namespace {
QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
}  // namespace

// The image points into the buffer's memory, so the buffer must be declared first.
struct QtTextRenderer::Measure {
  PixelBuffer pixels{1, 1, White};
  QImage device = ImageOver(pixels);
};

QtTextRenderer::QtTextRenderer() : measure_(std::make_unique<Measure>()) {}

QtTextRenderer::~QtTextRenderer() = default;

void QtTextRenderer::Draw(PixelBuffer& target, int x, int y, Colour colour, const FontStyle& font,
                          std::string_view utf8) const {
  if (target.Empty()) return;
  QImage image = ImageOver(target);
  QPainter painter(&image);
  const QFont qtFont = GameFont(font);
  painter.setFont(qtFont);
  painter.setPen(QColor(colour.r, colour.g, colour.b));
  const QFontMetrics metrics(qtFont, &image);
  // Qt places text by its baseline while y is the top of the line: y 20 with an ascent of 12 draws
  // at 32.
  painter.drawText(x, y + metrics.ascent(), ToQString(utf8));
}

int QtTextRenderer::Width(const FontStyle& font, std::string_view utf8) const {
  return QFontMetrics(GameFont(font), &measure_->device).horizontalAdvance(ToQString(utf8));
}

int QtTextRenderer::Ascent(const FontStyle& font) const {
  return QFontMetrics(GameFont(font), &measure_->device).ascent();
}

}  // namespace tikirama
