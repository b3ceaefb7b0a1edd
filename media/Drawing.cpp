#include "Drawing.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "BmpReader.h"
#include "Palette.h"

namespace tikirama {

namespace {
QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
}  // namespace

QFont GameFont(const FontSpec& spec) {
  QFont font(QString::fromLatin1(GameTypeface));
  font.setStyleHint(QFont::SansSerif);
  // Points become pixels at the 96 dots per inch of every surface, rounded to
  // whole pixels as a Windows font of that size is (10 points are 13 pixels).
  font.setPointSizeF(spec.points);
  font.setBold(spec.weight == Weight::Bold);
  font.setItalic(spec.slant == Slant::Italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void CopyRect(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  // Clip against the source picture.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  w = std::min(w, src.Width() - sx);
  h = std::min(h, src.Height() - sy);
  // Clip against the destination.
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min(w, dst.Width() - x);
  h = std::min(h, dst.Height() - y);
  if (w <= 0 || h <= 0) return;

  const QImage& from = src.Image();
  QImage& to = dst.Image();
  for (int row = 0; row < h; ++row) {
    const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(sy + row)) + sx;
    auto* out = reinterpret_cast<QRgb*>(to.scanLine(y + row)) + x;
    std::copy(in, in + w, out);
  }
}

void PrintText(Surface& dst, int x, int y, QColor colour, std::string_view utf8) {
  QPainter painter(&dst.Image());
  const QFont font = GameFont(dst.Font());
  painter.setFont(font);
  painter.setPen(colour);
  const QFontMetrics metrics(font, &dst.Image());
  painter.drawText(x, y + metrics.ascent(), ToQString(utf8));
}

void PrintText(Surface& dst, int x, int y, int paletteIndex, std::string_view utf8) {
  PrintText(dst, x, y, PaletteColor(paletteIndex), utf8);
}

int TextWidth(const Surface& dst, std::string_view utf8) {
  const QFontMetrics metrics(GameFont(dst.Font()), &dst.Image());
  return metrics.horizontalAdvance(ToQString(utf8));
}

void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, QColor colour) {
  QPainter painter(&dst.Image());
  painter.setPen(QPen(colour, 0));  // cosmetic one-pixel pen
  painter.drawLine(x1, y1, x2, y2);
}

void FillBox(Surface& dst, int x1, int y1, int x2, int y2, QColor colour) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  QPainter painter(&dst.Image());
  painter.fillRect(left, top, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, colour);
}

std::optional<std::string> LoadBitmap(Surface& dst, const std::string& path) {
  const QString name = QString::fromStdString(path);
  const QFileInfo info(name);
  if (!info.exists()) return std::string("the file does not exist");
  if (!info.isFile()) return std::string("it is not a file");
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return "it cannot be read (" + file.errorString().toStdString() + ")";
  auto picture = ReadBmp(file.readAll());
  if (const auto* problem = std::get_if<std::string>(&picture)) return *problem;
  dst.SetPicture(std::get<QImage>(picture));
  return std::nullopt;
}

}  // namespace tikirama
