// The symbols of "Tropical Tikirama": an island's treasures.

#include <cmath>
#include <numbers>

#include "Lettering.h"
#include "Paint.h"
#include "SymbolTile.h"

namespace tikirama::art {

namespace {

const QColor Gold(247, 190, 40);
const QColor Brown(120, 62, 24);
const QColor LeafGreen(40, 170, 40);

// Code 0, the wild: a golden tiki mask in a burst of light.
void TikiWild(QPainter& p, const Ink& ink) {
  Starburst(p, {32, 27}, 31, 20, 12, QColor(255, 250, 170), QColor(255, 150, 0));
  // Feathered crown.
  for (int k = -2; k <= 2; ++k) {
    // The feathers stand at x 18, 25, 32, 39 and 46. The outer tips lean outwards and sit lower:
    // for k = -2 the tip is at (15, 6.5), for k = 0 at (32, 1.5). Their feet at y 13 vanish under
    // the head, which starts at y 9 and so has to be drawn after them.
    const double x = 32 + k * 7.0;
    const QColor feather = k % 2 == 0 ? QColor(230, 40, 40) : QColor(40, 170, 60);
    Shape(p, ink, Polygon({{x - 4, 13}, {x + k * 1.5, 1.5 + std::abs(k) * 2.5}, {x + 4, 13}}), feather);
  }
  const QPainterPath head = RoundRect({16, 9, 32, 38}, 9);
  Shape(p, ink, head, Shaded(Gold, {16, 9, 32, 38}));
  Gloss(p, head, {18, 9, 20, 14}, 120);
  // Heavy brows over round staring eyes.
  QPainterPath brows;
  brows.moveTo(18, 19);
  brows.quadTo(25, 13, 31, 19);
  brows.moveTo(33, 19);
  brows.quadTo(39, 13, 46, 19);
  Detail(p, ink, brows, QColor(90, 40, 10), 1.6);
  for (double x : {25.0, 39.0}) {
    Shape(p, ink, Ellipse({x, 24}, 5, 4.2), Qt::white);
    Shape(p, ink, Ellipse({x, 24.5}, 2.2, 2.2), Qt::black);
  }
  Shape(p, ink, Polygon({{32, 25}, {36, 33}, {28, 33}}), Gold.darker(125));
  // A wide grin with teeth.
  const QPainterPath mouth = RoundRect({21, 35, 22, 8}, 3.5);
  Shape(p, ink, mouth, QColor(150, 20, 20));
  if (!ink.small) {
    QPainterPath teeth;
    // Five lines, at x 24.5 to 38.5, part the grin into six teeth; 42 itself is excluded by the
    // test.
    for (double x = 24.5; x < 42; x += 3.5) {
      teeth.moveTo(x, 35.5);
      teeth.lineTo(x, 42.5);
    }
    p.save();
    // The white strip has square corners and the mouth round ones, so the clip keeps the strip
    // from showing outside the lips.
    p.setClipPath(mouth);
    p.fillRect(QRectF(21, 35, 22, 3.5), Qt::white);
    Detail(p, ink, teeth, QColor(150, 20, 20), 0.5);
    p.restore();
  }
  Ribbon(p, ink, QStringLiteral("WILD"), QColor(220, 20, 30), QColor(255, 235, 60));
}

// Code 1, the top prize: a scarlet macaw on a branch.
void Parrot(QPainter& p, const Ink& ink) {
  // Long blue-and-red tail feathers behind the body.
  Shape(p, ink, Polygon({{36, 44}, {50, 62}, {56, 60}, {44, 42}}), QColor(30, 90, 230));
  // Both tail feathers begin at y 42 to 44, above the body's lower end at y 50, so the body drawn
  // next hides their roots.
  Shape(p, ink, Polygon({{34, 44}, {42, 63}, {47, 62}, {41, 42}}), QColor(230, 30, 30));
  QPainterPath body;
  body.moveTo(22, 22);
  body.cubicTo(16, 34, 24, 50, 38, 50);
  body.cubicTo(46, 46, 46, 30, 40, 20);
  body.cubicTo(36, 10, 26, 10, 22, 22);
  Shape(p, ink, body, Shaded(QColor(235, 30, 30), {18, 10, 30, 40}));
  // The wing: yellow shoulder, green and blue flight feathers.
  QPainterPath wing;
  wing.moveTo(33, 26);
  wing.cubicTo(44, 26, 48, 40, 44, 52);
  wing.cubicTo(38, 48, 32, 38, 33, 26);
  // Each colour is given at two stops, which holds it flat between them; the blends are squeezed
  // into the short gaps, such as 0.35 to 0.4. With single stops the bands would run into one
  // another.
  Shape(p, ink, wing, Linear({33, 26}, {44, 52}, {{0.0, QColor(255, 220, 0)}, {0.35, QColor(255, 220, 0)},
                                                   {0.4, QColor(40, 170, 60)}, {0.65, QColor(40, 170, 60)},
                                                   {0.7, QColor(30, 90, 230)}, {1.0, QColor(30, 90, 230)}}));
  // White face patch and eye.
  Shape(p, ink, Ellipse({27, 19}, 5.5, 4.5), Qt::white);
  Shape(p, ink, Ellipse({27.5, 19}, 2, 2), Qt::black);
  // The hooked beak: pale upper, black lower.
  QPainterPath lower;
  // The lower half of the beak comes first so that the upper half overlaps it where they meet.
  lower.moveTo(20, 24);
  lower.quadTo(16, 30, 20, 31);
  lower.quadTo(23, 29, 23, 25);
  lower.closeSubpath();
  Shape(p, ink, lower, QColor(40, 40, 40));
  QPainterPath upper;
  upper.moveTo(22, 15);
  upper.cubicTo(12, 14, 8, 22, 12, 30);
  upper.quadTo(14, 24, 18, 24);
  upper.lineTo(23, 25);
  upper.closeSubpath();
  Shape(p, ink, upper, Shaded(QColor(235, 225, 205), {8, 14, 15, 16}));
  // The branch it perches on.
  Shape(p, ink, RoundRect({6, 49, 46, 6}, 3), Shaded(Brown, {6, 49, 46, 6}));
  // The claws reach from y 47 to 53, across the top edge of the branch at y 49, and have to follow
  // it to appear to grip it.
  Shape(p, ink, Polygon({{24, 47}, {27, 53}, {22, 53}}), QColor(90, 90, 90));
  Shape(p, ink, Polygon({{31, 48}, {34, 53}, {29, 53}}), QColor(90, 90, 90));
}

// Code 2: a ripe pineapple.
void Pineapple(QPainter& p, const Ink& ink) {
  // The crown of spiky leaves.
  const QColor leaves[] = {QColor(30, 140, 40), QColor(60, 190, 50), QColor(30, 140, 40)};
  // The outer leaves are drawn first and the upright middle one last, so each pair overlaps the
  // one behind it. Their bases at y 26 are covered by the fruit, whose top is at y 23.
  Shape(p, ink, Polygon({{32, 26}, {14, 10}, {28, 20}}), leaves[0]);
  Shape(p, ink, Polygon({{32, 26}, {50, 10}, {36, 20}}), leaves[2]);
  Shape(p, ink, Polygon({{30, 26}, {22, 3}, {33, 20}}), leaves[1]);
  Shape(p, ink, Polygon({{34, 26}, {42, 3}, {31, 20}}), leaves[1]);
  Shape(p, ink, Polygon({{28, 26}, {32, 1}, {36, 26}}), leaves[0].lighter(120));
  const QPainterPath fruit = Ellipse({32, 42}, 15, 19);
  Shape(p, ink, fruit, Bulb(QColor(250, 180, 20), {32, 42}, 17));
  // The diamond pattern of the skin, with a dark eye in each diamond.
  p.save();
  p.setClipPath(fruit);
  QPainterPath lattice;
  // Each pass adds one line leaning each way, 50 units across for 44 down. The range of d runs
  // well past the fruit so that the slanted lines also reach its sides; the clip cuts off the
  // rest.
  for (double d = -40; d <= 40; d += 7) {
    lattice.moveTo(32 + d - 25, 20);
    lattice.lineTo(32 + d + 25, 64);
    lattice.moveTo(32 + d + 25, 20);
    lattice.lineTo(32 + d - 25, 64);
  }
  Detail(p, ink, lattice, QColor(150, 80, 10), ink.small ? 0.45 : 0.55);
  p.restore();
  Gloss(p, fruit, {20, 24, 14, 20}, 110);
}

// Code 3: a tropical cocktail with a paper umbrella.
void Cocktail(QPainter& p, const Ink& ink) {
  // The umbrella leans out of the glass.
  Detail(p, ink, [] { QPainterPath s; s.moveTo(34, 30); s.lineTo(48, 8); return s; }(), QColor(110, 70, 30), 1.0);
  QPainterPath shade;
  shade.moveTo(36, 6);
  shade.quadTo(48, -4, 62, 12);
  shade.quadTo(56, 10, 52, 14);
  shade.quadTo(46, 8, 42, 11);
  shade.quadTo(40, 6, 36, 6);
  Shape(p, ink, shade, Shaded(QColor(250, 70, 170), {36, 0, 26, 14}));
  // Bowl, stem and foot of the glass.
  const QPainterPath bowl = Polygon({{8, 16}, {52, 16}, {30, 40}});
  // The drink starts 4 units below the rim at y 16, which leaves a strip of empty glass above it.
  QPainterPath drink = Polygon({{12, 20}, {48, 20}, {30, 39}});
  Shape(p, ink, bowl, QColor(220, 245, 255));
  FillOutlined(p, drink, Linear({30, 20}, {30, 39}, {{0.0, QColor(255, 200, 30)}, {1.0, QColor(240, 60, 30)}}),
               0.0);
  Gloss(p, bowl, {10, 14, 18, 14}, 160);
  Shape(p, ink, RoundRect({28, 38, 4, 16}, 1.5), QColor(220, 245, 255));
  Shape(p, ink, Ellipse({30, 56}, 13, 3.5), QColor(200, 235, 250));
  // A cherry and a slice of lime on the rim.
  Shape(p, ink, Ellipse({14, 13}, 5, 5), Bulb(QColor(220, 10, 40), {14, 13}, 5));
  QPainterPath lime;
  lime.moveTo(38, 16);
  // Qt counts arc angles anticlockwise from three o'clock, so starting at 180 and sweeping 180
  // goes through the bottom and gives the lower half of the disc. The arc starts at (38, 16), just
  // where the path was moved to, so no stray line joins them.
  lime.arcTo(QRectF(38, 8, 16, 16), 180, 180);
  lime.closeSubpath();
  Shape(p, ink, lime, QColor(140, 220, 40));
  // A circle of radius 5.5 about the same centre (46, 16), cut to its lower half by the rectangle,
  // marks the flesh 2.5 units inside the peel.
  Detail(p, ink, RoundRect({40.5, 10.5, 11, 11}, 5.5).intersected(
                     [] { QPainterPath r; r.addRect(38, 16, 16, 8); return r; }()),
         QColor(230, 255, 180), 0.5);
  // A striped straw.
  Shape(p, ink, Polygon({{22, 30}, {17, 1}, {20, 0.5}, {25, 30}}), QColor(255, 255, 255));
}

// Code 4: a red hibiscus blossom.
void Hibiscus(QPainter& p, const Ink& ink) {
  const QPointF centre(32, 33);
  // Two leaves behind the flower.
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.quadTo(10, -9, 24, 0);
  leaf.quadTo(10, 9, 0, 0);
  for (double angle : {-35.0, 150.0}) {
    QTransform t;
    // The calls act on a point in reverse order: the leaf, built along the x axis from the origin,
    // is first pushed out by 8, then turned, then moved to the flower's centre. It thus spans 8 to
    // 32 units from the centre, and its tip shows beyond the petals, which are 27 long.
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(8, 0);
    Shape(p, ink, t.map(leaf), Shaded(LeafGreen, {centre.x() - 30, centre.y() - 30, 60, 60}));
  }
  QPainterPath petal;
  petal.moveTo(0, 0);
  petal.cubicTo(-14, -10, -10, -27, 0, -27);
  petal.cubicTo(10, -27, 14, -10, 0, 0);
  for (int k = 0; k < 5; ++k) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    // The petal is built pointing up, so the five stand at 10, 82, 154, 226 and 298 degrees
    // clockwise from the top; the extra 10 tilts the blossom.
    t.rotate(k * 72.0 + 10.0);
    const QPainterPath shape = t.map(petal);
    // The path is already in tile coordinates, so the gradient is centred on the flower, and the
    // petals share one dark throat.
    Shape(p, ink, shape, Radial(centre, 27, centre, {{0.0, QColor(140, 0, 30)}, {0.3, QColor(230, 20, 60)},
                                                     {1.0, QColor(255, 90, 120)}}));
  }
  // The long stamen with its yellow pollen tip.
  QPainterPath stamen;
  stamen.moveTo(centre);
  stamen.quadTo(40, 24, 46, 16);
  Detail(p, ink, stamen, QColor(255, 240, 200), 1.3);
  Shape(p, ink, Ellipse({47, 15}, 3.2, 3.2), QColor(255, 220, 0));
  // Drawn last, the dark eye hides the foot of the stamen.
  Shape(p, ink, Ellipse(centre, 3.5, 3.5), QColor(120, 0, 20));
}

// Code 5: a palm tree on a little island.
void PalmTree(QPainter& p, const Ink& ink) {
  Shape(p, ink, Ellipse({32, 60}, 28, 5), QColor(60, 150, 240));
  Shape(p, ink, Ellipse({32, 57}, 18, 5), Shaded(QColor(245, 215, 140), {14, 52, 36, 10}));
  QPainterPath trunk;
  trunk.moveTo(26, 57);
  trunk.cubicTo(28, 40, 30, 30, 38, 17);
  trunk.lineTo(42, 19);
  trunk.cubicTo(36, 30, 34, 42, 34, 57);
  trunk.closeSubpath();
  Shape(p, ink, trunk, Shaded(QColor(170, 110, 50), {26, 17, 16, 40}));
  if (!ink.small) {
    QPainterPath rings;
    for (double y = 24; y < 56; y += 5) {
      // The rings follow the lean of the trunk: x is 37.54 at y 24 and 30.94 at y 54.
      const double x = 30.5 + (56 - y) * 0.22;
      rings.moveTo(x - 2.5, y);
      rings.lineTo(x + 3, y + 1);
    }
    Detail(p, ink, rings, QColor(90, 50, 20), 0.5);
  }
  // Drooping fronds around the crown.
  const QPointF crown(40, 17);
  const double angles[] = {-170, -135, -60, -20, 20, 160};
  for (double angle : angles) {
    QTransform t;
    t.translate(crown.x(), crown.y());
    // With y growing downwards, positive angles turn clockwise: -60 points up and to the right, 20
    // to the right and slightly down. The frond is built from the origin, so it turns about the
    // crown.
    t.rotate(angle);
    QPainterPath frond;
    frond.moveTo(0, 0);
    frond.quadTo(12, -7, 24, 5);
    frond.quadTo(12, 2, 0, 0);
    Shape(p, ink, t.map(frond), Shaded(LeafGreen, {crown.x() - 24, crown.y() - 24, 48, 48}));
  }
  for (const QPointF c : {QPointF(37, 20), QPointF(42, 21.5)}) Shape(p, ink, Ellipse(c, 3, 3), Brown);
}

// Code 6, the common symbol: a coconut and a cracked-open half.
void Coconut(QPainter& p, const Ink& ink) {
  const QPointF whole(24, 30);
  Shape(p, ink, Ellipse(whole, 17, 16), Bulb(QColor(140, 80, 35), whole, 17));
  if (!ink.small) {
    QPainterPath hair;
    for (int k = 0; k < 9; ++k) {
      // Nine steps of 0.7 radians end at 5.6, about one more step short of a full turn, so the
      // tufts are spread nearly evenly. The extra 0.2 at the outer end slants each one.
      const double a = k * 0.7;
      hair.moveTo(whole + QPointF(12 * std::cos(a), 11 * std::sin(a)));
      hair.lineTo(whole + QPointF(15 * std::cos(a + 0.2), 14 * std::sin(a + 0.2)));
    }
    Detail(p, ink, hair, QColor(80, 40, 15), 0.5);
  }
  for (const QPointF eye : {QPointF(19, 25), QPointF(26, 24), QPointF(22.5, 30)})
    Shape(p, ink, Ellipse(eye, 2.2, 2.2), QColor(60, 30, 10));
  // The half shows its white flesh.
  const QPointF half(42, 46);
  QPainterPath shell;
  shell.moveTo(half + QPointF(-17, -2));
  shell.cubicTo(half + QPointF(-17, 16), half + QPointF(17, 16), half + QPointF(17, -2));
  shell.closeSubpath();
  Shape(p, ink, shell, Shaded(QColor(130, 72, 30), {25, 44, 34, 16}));
  // This ellipse is as wide as the shell and centred on its flat top edge, turning that edge into
  // a round opening. The smaller white one on top leaves a brown rim, 3.5 units wide at the sides.
  Shape(p, ink, Ellipse(half + QPointF(0, -2), 17, 6), QColor(110, 60, 25));
  Shape(p, ink, Ellipse(half + QPointF(0, -2), 13.5, 4.2), QColor(255, 252, 240));
}

// Code 7, the bonus: a smiling sun promising free spins.
void FreeSpinsSun(QPainter& p, const Ink& ink) {
  const QPointF centre(32, 24);
  QPolygonF rays;
  for (int k = 0; k < 24; ++k) {
    const double angle = k * std::numbers::pi / 12;
    // Alternating radii turn 24 corners into twelve spikes. The inner radius of 16 stays just
    // outside the disc of radius 15, and the top spike ends at y 0.5, just inside the tile.
    const double r = k % 2 == 0 ? 23.5 : 16;
    rays << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  QPainterPath burst;
  burst.addPolygon(rays);
  // Adding a polygon to a path does not join its last point to its first, so without this the
  // outline would lack one edge.
  burst.closeSubpath();
  Shape(p, ink, burst, QColor(255, 150, 0));
  const QPainterPath disc = Ellipse(centre, 15, 15);
  Shape(p, ink, disc, Bulb(QColor(255, 215, 0), centre, 15));
  const QPainterPath three = CentredLettering(QStringLiteral("3"), 23, centre + QPointF(0, 0.5));
  FillOutlined(p, three, QColor(230, 30, 30), ink.line * 0.7);
  Ribbon(p, ink, QStringLiteral("FREE"), QColor(20, 90, 220), Qt::white);
}

}  // namespace

ThemeSymbols TropicalSymbols() {
  // The position in this list is the symbol code, which also sets the tile's place in the sheets:
  // Hibiscus, code 4, lands in column 1, row 1. The names for the manual are listed in the same
  // order, so a reordering has to be made there too.
  return {TikiWild, Parrot, Pineapple, Cocktail, Hibiscus, PalmTree, Coconut, FreeSpinsSun};
}

}  // namespace tikirama::art
