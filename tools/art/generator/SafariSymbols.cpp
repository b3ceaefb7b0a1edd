// The symbols of "Safari Beats": the animals and drums of the savanna.

#include <cmath>
#include <numbers>

#include "Paint.h"
#include "SymbolTile.h"

namespace tikirama::art {

namespace {

// Golden rather than brown, so that the lion and its paw print stand out on
// the brown payoff panel.
const QColor Tawny(245, 190, 80);
const QColor Mane(225, 125, 25);

QPainterPath Line(QPointF from, QPointF to) {
  QPainterPath path;
  path.moveTo(from);
  path.lineTo(to);
  return path;
}

// Code 0, the wild: the lion, king of the savanna.
void LionWild(QPainter& p, const Ink& ink) {
  Starburst(p, {32, 26}, 31, 21, 12, QColor(255, 245, 170), QColor(255, 160, 0));
  const QPointF c(32, 25);
  // A shaggy mane of flame-like tufts.
  QPainterPath mane;
  for (int k = 0; k <= 14; ++k) {
    const double a = k * 2 * std::numbers::pi / 14 - std::numbers::pi / 2;
    const QPointF tuft = c + QPointF(22 * std::cos(a), 21 * std::sin(a));
    const QPointF valley = c + QPointF(15 * std::cos(a - std::numbers::pi / 14), 14 * std::sin(a - std::numbers::pi / 14));
    if (k == 0) mane.moveTo(tuft);
    else mane.quadTo(valley + (valley - c) * 0.35, tuft);
  }
  mane.closeSubpath();
  Shape(p, ink, mane, Radial(c, 22, c, {{0.0, Mane.lighter(130)}, {0.7, Mane}, {1.0, Mane.darker(140)}}));
  for (double x : {20.0, 44.0}) Shape(p, ink, Ellipse({x, 12}, 4.5, 4.5), Tawny);
  const QPainterPath face = Ellipse(c + QPointF(0, 1), 13, 14);
  Shape(p, ink, face, Bulb(Tawny, c, 14));
  for (double x : {26.5, 37.5}) {
    Shape(p, ink, Ellipse({x, 21}, 2.8, 2.4), Qt::white);
    Shape(p, ink, Ellipse({x, 21.3}, 1.4, 1.4), Qt::black);
  }
  Shape(p, ink, Ellipse({32, 31}, 7.5, 5.5), QColor(255, 235, 190));
  Shape(p, ink, Polygon({{28.5, 26.5}, {35.5, 26.5}, {32, 31}}), QColor(90, 40, 30));
  QPainterPath mouth;
  mouth.moveTo(32, 31);
  mouth.lineTo(32, 33.5);
  mouth.moveTo(28, 34);
  mouth.quadTo(32, 37, 36, 34);
  Detail(p, ink, mouth, Qt::black, 0.7);
  Ribbon(p, ink, QStringLiteral("WILD"), QColor(220, 20, 30), QColor(255, 235, 60));
}

// Code 1, the top prize: an elephant with its trunk raised.
void Elephant(QPainter& p, const Ink& ink) {
  const QColor grey(150, 155, 170);
  for (int side : {-1, 1}) {
    QPainterPath ear;
    ear.moveTo(32 + side * 8, 14);
    ear.cubicTo(32 + side * 36, 2, 32 + side * 34, 44, 32 + side * 10, 40);
    ear.closeSubpath();
    Shape(p, ink, ear, Shaded(grey, {32.0 + std::min(0, side) * 30, 4, 30, 40}));
    if (!ink.small) {
      QPainterPath inner;
      inner.moveTo(32 + side * 12, 17);
      inner.cubicTo(32 + side * 30, 10, 32 + side * 28, 36, 32 + side * 13, 35);
      Detail(p, ink, inner, QColor(230, 170, 180), 1.2);
    }
  }
  Shape(p, ink, Ellipse({32, 24}, 14, 15), Bulb(grey, {32, 22}, 15));
  // The trunk curls up at its tip.
  QPainterPath trunk;
  trunk.moveTo(32, 30);
  trunk.cubicTo(33, 46, 30, 56, 40, 58);
  trunk.cubicTo(46, 58, 48, 52, 46, 49);
  Shape(p, ink, Stroked(trunk, 8.0), Shaded(grey, {26, 30, 24, 30}));
  if (!ink.small) {
    QPainterPath folds;
    for (double y = 38; y < 54; y += 4) folds.moveTo(29.5, y), folds.lineTo(35, y + 0.5);
    Detail(p, ink, folds, QColor(90, 95, 110), 0.5);
  }
  for (int side : {-1, 1}) {
    QPainterPath tusk;
    tusk.moveTo(32 + side * 6, 33);
    tusk.quadTo(32 + side * 8, 44, 32 + side * 15, 45);
    tusk.quadTo(32 + side * 11, 40, 32 + side * 10.5, 32);
    tusk.closeSubpath();
    Shape(p, ink, tusk, QColor(255, 250, 230));
  }
  for (double x : {25.0, 39.0}) Shape(p, ink, Ellipse({x, 22}, 2, 2.3), Qt::black);
  Glint(p, {26, 14}, 4);
}

// Code 2: a giraffe, standing tall on its long legs.
void Giraffe(QPainter& p, const Ink& ink) {
  const QColor yellow(250, 195, 60);
  const QColor hoof(90, 50, 20);
  // The far legs first, a shade darker, then the near ones in front.
  const double legs[][2] = {{20, 23}, {36, 39}, {16, 17}, {40, 43}};
  for (int k = 0; k < 4; ++k) {
    const double top = legs[k][0], bottom = legs[k][1];
    const QColor colour = k < 2 ? yellow.darker(115) : yellow;
    Shape(p, ink, Stroked(Line({top, 42}, {bottom, 58}), 3.6), colour);
    Shape(p, ink, RoundRect({bottom - 2.4, 57, 4.8, 3.5}, 1), hoof);
  }
  // A tufted tail behind the rump.
  Shape(p, ink, Stroked(Line({12, 36}, {8, 48}), 1.6), yellow.darker(120));
  Shape(p, ink, Ellipse({8, 49}, 2, 2.6), hoof);
  QPainterPath body;
  body.moveTo(12, 38);
  body.cubicTo(12, 30, 22, 28, 34, 29);  // back, rising to the shoulders
  body.lineTo(43, 10);                    // back of the neck up to the head
  body.cubicTo(44, 6, 49, 4, 53, 6);     // crown of the head
  body.cubicTo(57, 8, 60, 11, 59, 15);   // muzzle
  body.cubicTo(57, 18, 53, 17, 50, 15);
  body.cubicTo(47, 22, 45, 30, 44, 36);  // front of the neck down to the chest
  body.cubicTo(44, 44, 38, 46, 28, 45);  // belly
  body.cubicTo(18, 46, 12, 44, 12, 38);
  body.closeSubpath();
  // The short horns with their dark knobs, and the ear.
  for (double x : {46.0, 50.0}) {
    Shape(p, ink, Stroked(Line({x, 6}, {x - 1.5, 1.5}), 2.2), yellow.darker(120));
    Shape(p, ink, Ellipse({x - 1.5, 1.8}, 1.8, 1.8), hoof);
  }
  Shape(p, ink, Polygon({{45, 9}, {38, 7}, {43, 12}}), yellow);
  // The mane along the back of the neck.
  Shape(p, ink, Stroked(Line({35, 27}, {43, 11}), 3.0), QColor(170, 80, 20));
  Shape(p, ink, body, Shaded(yellow, {12, 4, 48, 42}));
  p.save();
  p.setClipPath(body);
  const QPointF spots[] = {{18, 36}, {25, 33}, {32, 36}, {24, 41}, {38, 38}, {39, 28}, {42, 20}, {31, 42}};
  for (const QPointF spot : spots) {
    Shape(p, Ink{ink.line * 0.5, ink.small},
          Polygon({spot + QPointF(-2.8, -1.8), spot + QPointF(1, -3), spot + QPointF(3, 0.5),
                   spot + QPointF(0.5, 3), spot + QPointF(-2.6, 1.8)}),
          QColor(160, 80, 20));
  }
  p.restore();
  Shape(p, ink, body, Qt::NoBrush);
  Shape(p, ink, Ellipse({51, 9}, 1.7, 1.7), Qt::black);
  Shape(p, ink, Ellipse({57.5, 13}, 0.9, 0.9), Qt::black);
}

// Code 3: a zebra's striped head.
void Zebra(QPainter& p, const Ink& ink) {
  for (int side : {-1, 1}) {
    Shape(p, ink, Polygon({{32 + side * 6.0, 12}, {32 + side * 15.0, 1}, {32 + side * 14.0, 15}}), Qt::white);
  }
  QPainterPath head;
  head.moveTo(32, 6);
  head.cubicTo(48, 6, 46, 30, 42, 44);
  head.cubicTo(40, 52, 44, 60, 32, 61);
  head.cubicTo(20, 60, 24, 52, 22, 44);
  head.cubicTo(18, 30, 16, 6, 32, 6);
  // The mane standing up between the ears.
  Shape(p, ink, Polygon({{26, 9}, {28, 1}, {32, 4}, {36, 1}, {38, 9}}), Qt::black);
  Shape(p, ink, head, Qt::white);
  p.save();
  p.setClipPath(head);
  QPainterPath stripes;
  for (int k = 0; k < (ink.small ? 4 : 6); ++k) {
    const double y = 10 + k * (ink.small ? 8.0 : 5.6);
    stripes.moveTo(10, y + 3);
    stripes.quadTo(32, y - 6 + k * 0.6, 54, y + 3);
  }
  Detail(p, ink, stripes, Qt::black, ink.small ? 1.0 : 1.25);
  p.restore();
  Shape(p, ink, Ellipse({32, 53}, 10, 8.5), QColor(60, 55, 60));
  for (double x : {28.5, 35.5}) Shape(p, ink, Ellipse({x, 55}, 1.5, 2), Qt::black);
  for (double x : {24.5, 39.5}) {
    Shape(p, ink, Ellipse({x, 26}, 3, 3), QColor(255, 255, 255));
    Shape(p, ink, Ellipse({x, 26}, 1.8, 2), Qt::black);
  }
  Shape(p, ink, head, Qt::NoBrush);
}

// Code 4: an acacia tree against the setting sun.
void Acacia(QPainter& p, const Ink& ink) {
  const QPointF sun(32, 30);
  Shape(p, ink, Ellipse(sun, 26, 26),
        Radial(sun, 26, sun, {{0.0, QColor(255, 230, 90)}, {0.6, QColor(255, 150, 30)}, {1.0, QColor(235, 80, 30)}}));
  Shape(p, ink, RoundRect({2, 50, 60, 10}, 4), QColor(200, 150, 60));
  QPainterPath trunk;
  trunk.moveTo(30, 52);
  trunk.lineTo(31, 34);
  trunk.lineTo(20, 24);
  trunk.moveTo(31, 36);
  trunk.lineTo(42, 23);
  trunk.moveTo(31, 40);
  trunk.lineTo(33, 24);
  Shape(p, ink, Stroked(trunk, 3.6), QColor(90, 50, 25));
  QPainterPath crown;
  crown.moveTo(6, 24);
  crown.cubicTo(8, 12, 26, 10, 32, 13);
  crown.cubicTo(40, 9, 58, 12, 58, 22);
  crown.cubicTo(50, 27, 14, 28, 6, 24);
  Shape(p, ink, crown, Shaded(QColor(60, 130, 40), {6, 10, 52, 18}));
}

// Code 5: a djembe, the drum that gives the theme its beat.
void Djembe(QPainter& p, const Ink& ink) {
  const QColor wood(170, 80, 30);
  QPainterPath shell;
  shell.moveTo(12, 14);
  shell.cubicTo(12, 30, 26, 30, 25, 38);
  shell.lineTo(20, 60);
  shell.lineTo(44, 60);
  shell.lineTo(39, 38);
  shell.cubicTo(38, 30, 52, 30, 52, 14);
  shell.closeSubpath();
  Shape(p, ink, shell, Linear({12, 0}, {52, 0}, {{0.0, wood.darker(150)}, {0.35, wood.lighter(140)},
                                                 {0.7, wood}, {1.0, wood.darker(170)}}));
  // The ropes that tune the skin, laced in a zigzag.
  p.save();
  p.setClipPath(shell);
  QPainterPath ropes;
  for (int k = 0; k <= 8; ++k) {
    const double x = 12 + k * 5.0;
    ropes.moveTo(x, 15);
    ropes.lineTo(32 + (x - 32) * 0.45 + 2.5, 34);
    ropes.lineTo(x + 5, 15);
  }
  Detail(p, ink, ropes, QColor(255, 240, 200), ink.small ? 0.6 : 0.55);
  p.restore();
  Shape(p, ink, RoundRect({22, 36, 20, 4}, 2), QColor(230, 40, 30));
  Shape(p, ink, RoundRect({19, 52, 26, 4}, 2), QColor(250, 200, 30));
  Shape(p, ink, Ellipse({32, 14}, 20, 6), QColor(245, 225, 180));
  Glint(p, {24, 12.5}, 4);
}

// Code 6, the bonus: a tribal shield with crossed spears.
void SpinShield(QPainter& p, const Ink& ink) {
  for (int side : {-1, 1}) {
    Shape(p, ink, Stroked(Line({32 - side * 22.0, 50}, {32 + side * 22.0, 6}), 2.6), QColor(140, 90, 40));
    const QPointF tip(32 + side * 24.0, 2);
    Shape(p, ink, Polygon({tip, tip + QPointF(-side * 1.5, 8), tip + QPointF(-side * 6, 5)}), QColor(210, 215, 225));
  }
  const QPainterPath shield = Ellipse({32, 27}, 13, 22);
  Shape(p, ink, shield, Shaded(QColor(245, 235, 215), {19, 5, 26, 44}));
  p.save();
  p.setClipPath(shield);
  p.fillRect(QRectF(19, 5, 26, 9), QColor(30, 30, 30));
  p.fillRect(QRectF(19, 40, 26, 9), QColor(30, 30, 30));
  p.fillRect(QRectF(29, 5, 6, 44), QColor(200, 30, 30));
  p.restore();
  Shape(p, ink, Ellipse({32, 27}, 4.5, 6), QColor(200, 30, 30));
  Shape(p, ink, shield, Qt::NoBrush);
  Ribbon(p, ink, QStringLiteral("SPIN"), QColor(20, 140, 50), QColor(255, 235, 60));
}

// Code 7, the common symbol: a lion's paw print.
void PawPrint(QPainter& p, const Ink& ink) {
  const QColor paw = Tawny.darker(108);
  QPainterPath pad;
  pad.moveTo(32, 30);
  pad.cubicTo(44, 30, 52, 44, 48, 52);
  pad.cubicTo(44, 60, 36, 54, 32, 55);
  pad.cubicTo(28, 54, 20, 60, 16, 52);
  pad.cubicTo(12, 44, 20, 30, 32, 30);
  Shape(p, ink, pad, Bulb(paw, {32, 42}, 16));
  const QPointF toes[] = {{12, 26}, {24, 14}, {40, 14}, {52, 26}};
  for (const QPointF t : toes) Shape(p, ink, Ellipse(t, 6.5, 8), Bulb(paw, t, 7));
}

}  // namespace

ThemeSymbols SafariSymbols() {
  return {LionWild, Elephant, Giraffe, Zebra, Acacia, Djembe, SpinShield, PawPrint};
}

}  // namespace tikirama::art
