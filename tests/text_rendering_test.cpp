// The Qt front end's text renderer: glyphs only, placed by the top left of
// their character cell, sizes in points at 96 dots per inch.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <cstdlib>
#include <memory>

#include "Drawing.h"
#include "GameFont.h"
#include "Palette.h"
#include "QtPictures.h"
#include "QtTextRenderer.h"
#include "gui_app_for_tests.h"

namespace tikirama {
namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::EnsureGuiApplication();
    text = std::make_unique<QtTextRenderer>();
  }
  std::unique_ptr<QtTextRenderer> text;
};

QColor PixelColour(const Surface& s, int x, int y) { return QColor(s.Pixels().At(x, y)); }
QColor AsQColor(Colour c) { return QColor(c.r, c.g, c.b); }

TEST_F(TextTest, OnlyTheGlyphsAreDrawn) {
  // The same text over two different backgrounds: wherever it leaves one
  // background as it was, it must leave the other as it was too, and most of
  // its box must stay untouched: no box is filled behind the glyphs.
  Surface first(120, 40, Colour{0, 128, 128});
  Surface second(120, 40, Colour{250, 200, 10});
  for (Surface* s : {&first, &second}) {
    s->Font() = FontStyle{18, Weight::Bold, Slant::Upright};
    PrintText(*s, *text, 5, 5, 14, "Hi, 0.5!");
  }
  int untouched = 0, touched = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const bool firstKept = PixelColour(first, x, y) == QColor(0, 128, 128);
      const bool secondKept = PixelColour(second, x, y) == QColor(250, 200, 10);
      // A glyph's faintest edge may round to the background's own colour on
      // one background and not on the other; anything more is a box.
      if (firstKept != secondKept) {
        const QColor changed = firstKept ? PixelColour(second, x, y) : PixelColour(first, x, y);
        const QColor background = firstKept ? QColor(250, 200, 10) : QColor(0, 128, 128);
        EXPECT_LE(std::abs(changed.red() - background.red()) + std::abs(changed.green() - background.green()) +
                      std::abs(changed.blue() - background.blue()),
                  12)
            << x << "," << y;
      }
      (firstKept ? untouched : touched)++;
    }
  }
  EXPECT_GT(touched, 50);
  EXPECT_GT(untouched, 3 * touched);
  // Fully covered glyph pixels take the colour exactly.
  bool exact = false;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) exact = exact || PixelColour(first, x, y) == AsQColor(PaletteColor(14));
  }
  EXPECT_TRUE(exact);
}

TEST_F(TextTest, TheTopLeftOfTheFirstCharacterCellGoesToThePosition) {
  Surface screen(200, 60, White);
  screen.Font() = FontStyle{24, Weight::Bold, Slant::Upright};
  PrintText(screen, *text, 40, 20, 0, "T");
  int top = 99, left = 999;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (PixelColour(screen, x, y) != QColor(Qt::white)) {
        top = std::min(top, y);
        left = std::min(left, x);
      }
    }
  }
  // The ink starts a little inside the cell: below its top by the space
  // above capitals, and never left of it by more than a pixel.
  EXPECT_GE(top, 20);
  EXPECT_LE(top, 20 + 10);
  EXPECT_GE(left, 39);
  EXPECT_LE(left, 40 + 4);
}

struct SizeCase {
  double points;
  int pixels;
};

class FontSizeTest : public TextTest, public ::testing::WithParamInterface<SizeCase> {};

// Points become pixels at 96 dots per inch and are then rounded to whole
// pixels, as a Windows font of that size is: 10 points (13.33) are 13.
TEST_P(FontSizeTest, PointsAreMeasuredAtNinetySixDotsPerInch) {
  const QImage device = [] {
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dots per inch
    image.setDotsPerMeterY(3780);
    return image;
  }();
  for (const Weight weight : {Weight::Regular, Weight::Bold}) {
    const QFont font = GameFont({GetParam().points, weight, Slant::Upright});
    QFont reference = font;
    reference.setPixelSize(GetParam().pixels);
    const QFontMetricsF measured(font, &device);
    const QFontMetricsF expected(reference, &device);
    EXPECT_EQ(measured.height(), expected.height());
    EXPECT_EQ(measured.horizontalAdvance("Credits: 1,234.00"), expected.horizontalAdvance("Credits: 1,234.00"));
    // The renderer measures on a device of the same resolution.
    EXPECT_EQ(text->Width({GetParam().points, weight, Slant::Upright}, "Credits: 1,234.00"),
              QFontMetrics(reference, &device).horizontalAdvance("Credits: 1,234.00"));
    EXPECT_EQ(text->Ascent({GetParam().points, weight, Slant::Upright}), QFontMetrics(reference, &device).ascent());
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, FontSizeTest,
                         ::testing::Values(SizeCase{7.5, 10}, SizeCase{9.75, 13}, SizeCase{10, 13}, SizeCase{12, 16},
                                           SizeCase{14, 19}, SizeCase{18, 24}, SizeCase{24, 32}, SizeCase{30, 40}));

TEST_F(TextTest, WidthsDoNotDependOnTheResolutionOfALoadedPicture) {
  Surface plain(50, 50);
  QImage fine(50, 50, QImage::Format_RGB32);
  fine.setDotsPerMeterX(11811);  // 300 dots per inch
  fine.setDotsPerMeterY(11811);
  Surface loaded;
  loaded.SetPicture(PixelsOf(fine));
  for (Surface* s : {&plain, &loaded}) s->Font() = FontStyle{10, Weight::Bold, Slant::Upright};
  EXPECT_EQ(TextWidth(loaded, *text, "Winnings: 617.00"), TextWidth(plain, *text, "Winnings: 617.00"));
  EXPECT_GT(TextWidth(plain, *text, "Winnings: 617.00"), 60);
  EXPECT_LT(TextWidth(plain, *text, "Winnings: 617.00"), 140);
}

TEST(QtPictures, AnImageOverABufferPaintsOnTheBuffersOwnPixels) {
  PixelBuffer pixels(4, 3, Colour{1, 2, 3});
  QImage image = ImageOver(pixels);
  image.setPixel(2, 1, qRgb(200, 100, 50));
  EXPECT_EQ(pixels.At(2, 1), (Colour{200, 100, 50}).Pixel());
  EXPECT_EQ(PixelsOf(ImageOf(pixels)), pixels);
}

}  // namespace
}  // namespace tikirama
