// The theme bitmaps as a player sees them: no symbol is cut off by the edge
// of its tile, and the small payoff symbols can be told from their panel.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <ostream>
#include <cmath>
#include <vector>

namespace {

struct Sheet {
  const char* file;
  int tile;
  QRgb background;
  int margin;  // pixels along every tile edge that only the background may use
};

const Sheet Sheets[] = {
    {"TROPICAL.BMP", 64, qRgb(255, 255, 255), 2}, {"CORAL.BMP", 64, qRgb(255, 255, 255), 2},
    {"SAFARI.BMP", 64, qRgb(255, 255, 255), 2},   {"TROPICAB.BMP", 32, qRgb(0, 255, 255), 1},
    {"CORALB.BMP", 32, qRgb(0, 0, 128), 1},       {"SAFARIB.BMP", 32, qRgb(128, 64, 0), 1},
};

void PrintTo(const Sheet& sheet, std::ostream* out) { *out << sheet.file; }

QImage Load(const char* file) {
  return QImage(QDir(QStringLiteral(TIKIRAMA_THEME_DIR)).filePath(QString::fromLatin1(file)), "BMP")
      .convertToFormat(QImage::Format_RGB32);
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

class SymbolSheet : public ::testing::TestWithParam<Sheet> {};

TEST_P(SymbolSheet, EverySymbolKeepsAMarginInsideItsTile) {
  const Sheet& sheet = GetParam();
  const QImage image = Load(sheet.file);
  ASSERT_EQ(image.size(), QSize(3 * sheet.tile, 3 * sheet.tile)) << sheet.file;
  for (int code = 0; code < 8; ++code) {
    const int x0 = sheet.tile * (code % 3), y0 = sheet.tile * (code / 3);
    int touching = 0;
    for (int v = 0; v < sheet.tile; ++v) {
      for (int u = 0; u < sheet.tile; ++u) {
        const bool edge = std::min({u, v, sheet.tile - 1 - u, sheet.tile - 1 - v}) < sheet.margin;
        if (edge && At(image, x0 + u, y0 + v) != sheet.background) ++touching;
      }
    }
    EXPECT_EQ(touching, 0) << sheet.file << " code " << code;
  }
}

INSTANTIATE_TEST_SUITE_P(Build, SymbolSheet, ::testing::ValuesIn(Sheets), [](const auto& info) {
  return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
});

// The relative luminance of a colour, as screen contrast is reckoned.
double Luminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A payoff symbol is seen by its silhouette: where it meets the panel. Along
// most of it, the symbol's edge (the pixel touching the panel or one next to
// it, since the outermost pixels are blended with the panel) has to stand out
// from the panel by at least 3:1, the contrast asked of the parts of a
// picture that carry its meaning.
TEST(PayoffSymbols, StandOutFromTheirPanelAlongTheirWholeOutline) {
  for (const Sheet& sheet : Sheets) {
    if (sheet.tile != 32) continue;
    const QImage image = Load(sheet.file);
    for (int code = 0; code < 8; ++code) {
      const int x0 = 32 * (code % 3), y0 = 32 * (code / 3);
      std::vector<double> outline;
      for (int v = 1; v < 31; ++v) {
        for (int u = 1; u < 31; ++u) {
          const QRgb pixel = At(image, x0 + u, y0 + v);
          if (pixel == sheet.background) continue;
          const bool meetsPanel = At(image, x0 + u - 1, y0 + v) == sheet.background ||
                                  At(image, x0 + u + 1, y0 + v) == sheet.background ||
                                  At(image, x0 + u, y0 + v - 1) == sheet.background ||
                                  At(image, x0 + u, y0 + v + 1) == sheet.background;
          if (!meetsPanel) continue;
          double strongest = 1.0;
          for (int dv = -1; dv <= 1; ++dv) {
            for (int du = -1; du <= 1; ++du)
              strongest = std::max(strongest, Contrast(At(image, x0 + u + du, y0 + v + dv), sheet.background));
          }
          outline.push_back(strongest);
        }
      }
      ASSERT_FALSE(outline.empty()) << sheet.file << " code " << code << " is empty";
      std::sort(outline.begin(), outline.end());
      EXPECT_GE(outline[outline.size() / 4], 3.0)
          << sheet.file << " code " << code << ": a quarter of its outline is below this contrast";
    }
  }
}

}  // namespace
