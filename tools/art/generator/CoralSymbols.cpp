// The symbols of "Coral Reef": life under the sea.

#include <cmath>
#include <numbers>

#include "Lettering.h"
#include "Paint.h"
#include "SymbolTile.h"

namespace tikirama::art {

namespace {

// Code 0, the wild: a shining pearl in an open clam.
void PearlWild(QPainter& p, const Ink& ink) {
  Starburst(p, {32, 26}, 31, 21, 12, QColor(230, 250, 255), QColor(120, 200, 255));
  // The upper shell stands open behind the pearl, fluted like a fan.
  QPainterPath lid;
  // Both control points lie at y = 2, but the curve itself peaks at 30 / 4 + 2 * 3 / 4 = 9;
  // closing the path gives the shell its flat hinge edge at y = 30.
  lid.moveTo(8, 30);
  lid.cubicTo(8, 2, 56, 2, 56, 30);
  lid.closeSubpath();
  Shape(p, ink, lid, Shaded(QColor(250, 150, 180), {8, 4, 48, 26}));
  QPainterPath flutes;
  // Six flutes split the half turn into seven equal parts; k = 0 and k = 7 are left out because
  // they would lie along the hinge edge. The sine is subtracted because y grows downwards.
  for (int k = 1; k < 7; ++k) {
    const double a = std::numbers::pi * (1.0 - k / 7.0);
    flutes.moveTo(32, 30);
    flutes.lineTo(32 + 22 * std::cos(a), 30 - 22 * std::sin(a));
  }
  Detail(p, ink, flutes, QColor(180, 70, 110), 0.6);
  QPainterPath base;
  base.moveTo(6, 32);
  base.cubicTo(10, 50, 54, 50, 58, 32);
  base.closeSubpath();
  Shape(p, ink, base, Shaded(QColor(240, 130, 165), {6, 32, 52, 14}));
  // Centred on the hinge line and drawn after both shells, the pearl covers y = 20 to 40 and so
  // overlaps the edges of each.
  const QPointF pearl(32, 30);
  Shape(p, ink, Ellipse(pearl, 10, 10),
        Radial(pearl, 13, pearl - QPointF(4, 4),
               {{0.0, Qt::white}, {0.5, QColor(235, 235, 250)}, {1.0, QColor(170, 160, 200)}}));
  Glint(p, pearl - QPointF(3.5, 3.5), 3.5);
  Ribbon(p, ink, QStringLiteral("WILD"), QColor(220, 20, 30), QColor(255, 235, 60));
}

// Code 1, the top prize: a golden seahorse.
void Seahorse(QPainter& p, const Ink& ink) {
  // One closed outline, traced from the crown down the front, round the tail and up the back to
  // its starting point. The spines, belly lines and eye below use fixed coordinates matched to it,
  // so they must move with it.
  QPainterPath body;
  body.moveTo(30, 6);                // crown
  body.cubicTo(38, 4, 44, 10, 42, 16);
  body.quadTo(47, 15.5, 52, 15);     // the long tapering snout
  body.quadTo(55, 15, 55, 18);
  body.quadTo(55, 21, 52, 20.5);
  body.quadTo(47, 21, 42, 23);
  body.cubicTo(46, 30, 46, 40, 40, 47);  // belly
  body.cubicTo(36, 53, 36, 60, 44, 59);  // curl of the tail
  body.cubicTo(50, 58, 48, 50, 43, 53);
  body.cubicTo(44, 56, 39, 56, 40, 52);
  body.cubicTo(38, 48, 30, 42, 28, 34);  // back
  body.cubicTo(26, 26, 24, 16, 30, 6);
  body.closeSubpath();
  Shape(p, ink, body, Shaded(QColor(255, 170, 20), {22, 4, 34, 56}));
  // Spines along the back and the fin.
  Shape(p, ink, Polygon({{28, 30}, {19, 30}, {21, 38}, {29, 38}}), QColor(255, 120, 20));
  QPainterPath spines;
  // Five spines, at y = 12 to 36. The upper three start at x = 26.5 and the lower two at 27.5, and
  // each rises two units towards its outer end.
  for (double y = 12; y < 40; y += 6) {
    spines.moveTo(27.5 - (y > 28 ? 0 : 1), y);
    spines.lineTo(23 - (y > 28 ? 0 : 1), y - 2);
  }
  if (!ink.small) Detail(p, ink, spines, Qt::black, 0.7);
  QPainterPath belly;
  // The lines shorten as the belly narrows: at y = 28 one runs from x = 33 to 43, at y = 44 from
  // 34.6 to 39.
  for (double y = 28; y < 47; y += 4) {
    belly.moveTo(33 + (y - 28) * 0.1, y);
    belly.lineTo(43 - (y - 28) * 0.25, y);
  }
  // The clip trims the belly lines to the body's outline; it is undone before the eye is drawn.
  p.save();
  p.setClipPath(body);
  Detail(p, ink, belly, QColor(200, 100, 0), 0.5);
  p.restore();
  Shape(p, ink, Ellipse({36, 14}, 3.2, 3.2), Qt::white);
  Shape(p, ink, Ellipse({36.5, 14}, 1.5, 1.5), Qt::black);
  Gloss(p, body, {26, 4, 16, 18}, 110);
}

// Code 2: a purple octopus waving its arms.
void Octopus(QPainter& p, const Ink& ink) {
  const QColor purple(170, 60, 200);
  const double xs[] = {10, 18, 26, 38, 46, 54};
  for (int k = 0; k < 6; ++k) {
    const double x = xs[k];
    // Neighbouring arms bend opposite ways. For k = 0 the sway is 5, so the arm at x = 10 is
    // pulled towards 15 and then ends at x = 7.
    const double sway = (k % 2 == 0 ? 1 : -1) * 5.0;
    QPainterPath arm;
    // The roots are drawn in to 40 percent of their distance from the middle, x = 23.2 to 40.8,
    // where the head, painted afterwards, hides them.
    arm.moveTo(32 + (x - 32) * 0.4, 30);
    arm.cubicTo(x, 42, x + sway, 52, x - sway * 0.6, 60);
    Shape(p, ink, Stroked(arm, 6.0), purple.darker(115));
  }
  const QPainterPath head = [] {
    QPainterPath h;
    h.moveTo(14, 36);
    h.cubicTo(8, 2, 56, 2, 50, 36);
    h.cubicTo(44, 42, 20, 42, 14, 36);
    return h;
  }();
  Shape(p, ink, head, Bulb(purple, {30, 20}, 20));
  for (double x : {25.0, 39.0}) {
    Shape(p, ink, Ellipse({x, 28}, 4.6, 5.2), Qt::white);
    Shape(p, ink, Ellipse({x + 0.8, 29}, 2.3, 2.8), Qt::black);
  }
  if (!ink.small) {
    for (const QPointF spot : {QPointF(22, 15), QPointF(40, 13), QPointF(32, 10)})
      Shape(p, ink, Ellipse(spot, 2, 1.6), purple.lighter(140));
  }
  Glint(p, {24, 12}, 5);
}

// Code 3: a clownfish with its white bands.
void Clownfish(QPainter& p, const Ink& ink) {
  const QColor orange(255, 120, 0);
  // The tail and fins come before the body, which then covers their inner edges.
  Shape(p, ink, Polygon({{46, 32}, {61, 18}, {58, 32}, {61, 46}}), Shaded(orange, {46, 18, 15, 28}));
  Shape(p, ink, Polygon({{22, 20}, {32, 9}, {42, 20}}), orange);
  Shape(p, ink, Polygon({{26, 44}, {34, 54}, {38, 43}}), orange);
  QPainterPath body;
  body.moveTo(4, 32);
  body.cubicTo(8, 14, 40, 12, 50, 32);
  body.cubicTo(40, 52, 8, 50, 4, 32);
  Shape(p, ink, body, Shaded(orange, {4, 16, 46, 32}));
  p.save();
  p.setClipPath(body);
  // Each band is 5.5 wide and bows 2.5 to the right at mid-height. It runs from y = 10 to 54,
  // beyond the body at both ends, and the clip cuts it to the fish's shape.
  for (double x : {17.0, 33.0, 46.0}) {
    QPainterPath band;
    band.moveTo(x - 2, 10);
    band.quadTo(x + 3, 32, x - 2, 54);
    band.lineTo(x + 3.5, 54);
    band.quadTo(x + 8.5, 32, x + 3.5, 10);
    band.closeSubpath();
    FillOutlined(p, band, Qt::white, ink.line * 0.6);
  }
  p.restore();
  // Drawn again without a fill, because the bands have been painted right up to the body's edge.
  Shape(p, ink, body, Qt::NoBrush);
  Shape(p, ink, Ellipse({11, 28}, 3.2, 3.2), Qt::white);
  Shape(p, ink, Ellipse({10.5, 28}, 1.6, 1.6), Qt::black);
  Gloss(p, body, {8, 15, 34, 14}, 110);
}

// Code 4: a red crab with raised claws.
void Crab(QPainter& p, const Ink& ink) {
  const QColor red(230, 40, 30);
  // Legs, arms and claws are placed by side, -1 for the left and 1 for the right of the centre
  // line x = 32. They come before the shell so that it overlaps their inner ends.
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k) {
      QPainterPath leg;
      leg.moveTo(32 + side * 12, 40 + k * 3);
      leg.lineTo(32 + side * 24, 42 + k * 4);
      leg.lineTo(32 + side * (27 + k), 54 + k * 2);
      Shape(p, ink, Stroked(leg, 3.6), red.darker(120));
    }
    QPainterPath arm;
    arm.moveTo(32 + side * 10, 34);
    arm.quadTo(32 + side * 22, 30, 32 + side * 21, 18);
    Shape(p, ink, Stroked(arm, 4.5), red.darker(110));
    // The claw: a pincer opening upwards.
    QPainterPath claw;
    const double cx = 32 + side * 21;
    // Apart from cx, only the notch depends on side: its outer tip is at x = 60 on the right and x
    // = 4 on the left. The outline crosses itself near the notch, so simplified() merges it into
    // one plain path before it is drawn.
    claw.moveTo(cx - 8, 18);
    claw.cubicTo(cx - 10, 2, cx + 4, -1, cx + side * 2, 11);
    claw.lineTo(cx, 13);
    claw.lineTo(cx + side * 7, 4);
    claw.cubicTo(cx + 12, 10, cx + 8, 20, cx - 8, 18);
    claw.closeSubpath();
    Shape(p, ink, claw.simplified(), Shaded(red, {cx - 10, 2, 22, 18}));
  }
  QPainterPath shell;
  shell.moveTo(12, 38);
  shell.cubicTo(12, 22, 52, 22, 52, 38);
  shell.cubicTo(48, 50, 16, 50, 12, 38);
  Shape(p, ink, shell, Bulb(red, {30, 32}, 20));
  // The stalks lean outwards, from x = 27 to 26 and from 37 to 38, and the eyes repeat the same
  // offset to sit on their tips.
  for (double x : {27.0, 37.0}) {
    Detail(p, ink, [x] { QPainterPath s; s.moveTo(x, 29); s.lineTo(x + (x < 32 ? -1 : 1), 23); return s; }(),
           Qt::black, 1.0);
    Shape(p, ink, Ellipse({x + (x < 32 ? -1 : 1), 22}, 3, 3), Qt::white);
    Shape(p, ink, Ellipse({x + (x < 32 ? -1 : 1), 22}, 1.4, 1.4), Qt::black);
  }
  Detail(p, ink, [] { QPainterPath s; s.moveTo(27, 39); s.quadTo(32, 42, 37, 39); return s; }(), Qt::black, 0.8);
  Glint(p, {22, 30}, 4);
}

// Code 5, the common winner: an orange starfish.
void Starfish(QPainter& p, const Ink& ink) {
  const QPointF c(32, 34);
  // Five arms, each side bowing in towards the middle.
  const auto at = [c](double angle, double r) { return c + QPointF(r * std::cos(angle), r * std::sin(angle)); };
  QPainterPath star;
  // The first tip points straight up, at -90 degrees, and the others follow every 72 degrees; k =
  // 5 returns to the first. The control point at radius 5 only pulls the curve inwards: halfway
  // between tips the edge lies about 13.8 from the centre.
  for (int k = 0; k <= 5; ++k) {
    const double tip = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
    if (k == 0) star.moveTo(at(tip, 28));
    else star.quadTo(at(tip - std::numbers::pi / 5, 5), at(tip, 28));
  }
  star.closeSubpath();
  Shape(p, ink, star, Bulb(QColor(255, 130, 20), c, 24));
  if (!ink.small) {
    // Three dots along each arm, using the same tip angles as the outline, so both formulas must
    // change together.
    for (int k = 0; k < 5; ++k) {
      const double tip = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
      for (double r : {8.0, 14.0, 20.0})
        Shape(p, ink, Ellipse(c + QPointF(r * std::cos(tip), r * std::sin(tip)), 1.6, 1.6),
              QColor(255, 230, 150));
    }
  }
  Shape(p, ink, Ellipse(c, 3, 3), QColor(255, 230, 150));
}

// Code 6, which pays nothing: a calm tuft of seaweed.
void Seaweed(QPainter& p, const Ink& ink) {
  const QColor green(60, 150, 90);
  // Each frond's foot is at (x, 60) and its tip at (x + lean, 60 - height), so the first runs from
  // (22, 60) to (14, 16). The control points swing left and then right for an S-shaped stem.
  const struct { double x, lean, height; } fronds[] = {{22, -8, 44}, {32, 6, 54}, {42, 10, 40}};
  for (const auto& f : fronds) {
    QPainterPath stem;
    stem.moveTo(f.x, 60);
    stem.cubicTo(f.x - 8, 60 - f.height * 0.35, f.x + 8 + f.lean, 60 - f.height * 0.7, f.x + f.lean, 60 - f.height);
    Shape(p, ink, Stroked(stem, 7), Shaded(green, {f.x - 12, 60 - f.height, 24, f.height}));
  }
  // Drawn after the fronds to cover their feet at y = 60.
  Shape(p, ink, Ellipse({32, 60}, 18, 3.5), QColor(200, 190, 150));
  for (const QPointF b : {QPointF(46, 14), QPointF(50, 6), QPointF(18, 10)})
    FillOutlined(p, Ellipse(b, 2.3, 2.3), QColor(210, 240, 255), ink.line * 0.5, QColor(60, 120, 160));
}

// Code 7, which stands for any symbol in the payoff table.
void AnySymbol(QPainter& p, const Ink& ink) {
  const QPainterPath card = RoundRect({4, 14, 56, 36}, 8);
  Shape(p, ink, card, Linear({0, 14}, {0, 50}, {{0.0, QColor(255, 255, 255)}, {1.0, QColor(190, 200, 215)}}));
  // The word shares the card's centre, (32, 32), and is set larger when ink.small is set, 26
  // instead of 22.
  const QPainterPath word = CentredLettering(QStringLiteral("ANY"), ink.small ? 26 : 22, {32, 32});
  FillOutlined(p, word, QColor(20, 40, 150), 0.0);
}

}  // namespace

// The order is the symbol code: each function stands at the index named in its comment, from 0 for
// the wild to 7 for any symbol, so moving an entry changes which code it draws.
ThemeSymbols CoralSymbols() {
  return {PearlWild, Seahorse, Octopus, Clownfish, Crab, Starfish, Seaweed, AnySymbol};
}

}  // namespace tikirama::art
