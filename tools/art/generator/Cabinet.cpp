// The slot machine's cabinet: red lacquer with brass and chrome fittings on a
// teak plinth. The game draws its reels, counters, banner and payoff table
// over the places left for them here, so those places keep exact positions.

#include <array>

#include "Paint.h"
#include "Pictures.h"
#include "Trim.h"
#include "Weave.h"

namespace tikirama::art {

namespace {

constexpr std::array ReelLefts{55, 150, 245};
constexpr int ReelTop = 83, ReelWidth = 64, ReelHeight = 132;
constexpr int PayLineY = 149;
// The right edge of the lacquered body; beyond it the handle is drawn.
constexpr double BodyRight = 345.0;

QPainterPath Outline() {
  QPainterPath crown = RoundRect({56, 0, BodyRight - 56, 60}, 12);
  QPainterPath body = RoundRect({4, 45, BodyRight - 4, 450}, 10);
  return crown.united(body);
}

QLinearGradient Lacquer(double left, double right) {
  const double w = right - left;
  return Linear({left, 0}, {right, 0},
                {{0.0, QColor(70, 0, 6)},
                 {6 / w, QColor(150, 10, 20)},
                 {22 / w, QColor(215, 32, 36)},
                 {0.35, QColor(178, 14, 24)},
                 {0.8, QColor(140, 6, 16)},
                 {1.0, QColor(60, 0, 4)}});
}

void Body(QPainter& p) {
  const QPainterPath outline = Outline();
  p.setPen(Qt::NoPen);
  p.setBrush(Lacquer(4, BodyRight));
  p.drawPath(outline);
  // A highlight sweeping down the left of the body, as from a window light.
  p.save();
  p.setClipPath(outline);
  p.setBrush(Linear({9, 0}, {25, 0}, {{0.0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 230, 230, 80)},
                                      {1.0, QColor(255, 255, 255, 0)}}));
  p.drawRect(QRectF(9, 50, 16, 440));
  p.restore();
  // A brass edge all round.
  QPen rim(QBrush(Brass({0, 0, 353, 522})), 2.0);
  p.setPen(rim);
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  p.setPen(QPen(QColor(255, 210, 200, 90), 1.0));
  p.drawPath(RoundRect({57.5, 1.5, BodyRight - 59, 60}, 11).united(RoundRect({5.5, 46.5, BodyRight - 7, 446}, 9)));
}

// The marquee at the top: the dark panel behind the jackpot display and the
// pearly dome that shows the coin value.
void Marquee(QPainter& p) {
  const QRectF panel(56, 0, 213, 50);
  p.setPen(QPen(QBrush(Brass(panel)), 2.0));
  p.setBrush(Linear(panel.topLeft(), panel.bottomLeft(), {{0.0, QColor(40, 20, 24)}, {1.0, QColor(10, 4, 6)}}));
  p.drawPath(RoundRect(panel.adjusted(1, 1, -1, -1), 5));
  const QPointF dome(300, 25);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 0, 0, 120));
  p.drawEllipse(dome + QPointF(1.5, 2), 23, 23);
  p.setBrush(Chrome({277, 2, 46, 46}));
  p.drawEllipse(dome, 23, 23);
  p.setBrush(Radial(dome, 24, dome - QPointF(7, 9),
                    {{0.0, Qt::white}, {0.55, QColor(228, 232, 240)}, {1.0, QColor(165, 172, 190)}}));
  p.drawEllipse(dome, 19.5, 19.5);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(284, 9, 32, 32), 100 * 16, 70 * 16);
  for (const QPointF r : {QPointF(272, 8), QPointF(272, 42), QPointF(332, 10), QPointF(332, 42)}) Rivet(p, r);
}

// The band above the reels where the credits and the wager are counted.
void MeterBand(QPainter& p) {
  const QRectF band(26, 49, 316, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(Chrome(band.adjusted(-2, -2, 2, 2)));
  p.drawRoundedRect(band.adjusted(-2, -2, 2, 2), 5, 5);
  p.setBrush(Linear(band.topLeft(), band.bottomLeft(),
                    {{0.0, QColor(50, 50, 70)}, {0.15, QColor(24, 24, 36)}, {1.0, QColor(8, 8, 14)}}));
  p.drawRoundedRect(band, 4, 4);
  for (const QRectF window : {QRectF(88, 51, 118, 23), QRectF(264, 51, 70, 23)}) {
    p.setBrush(QColor(70, 70, 84));
    p.drawRect(window);
    p.setBrush(Qt::black);
    p.drawRect(window.adjusted(1, 1, -1, -1));
  }
}

// The recess behind the reels with a chrome bezel round each reel window.
void ReelBay(QPainter& p) {
  const QRectF bay(30, 80, 304, 139);
  p.setPen(Qt::NoPen);
  p.setBrush(Linear(bay.topLeft(), bay.bottomLeft(),
                    {{0.0, QColor(20, 0, 2)}, {0.12, QColor(70, 4, 10)}, {0.88, QColor(90, 6, 14)},
                     {1.0, QColor(30, 0, 4)}}));
  p.drawRoundedRect(bay, 6, 6);
  for (int left : ReelLefts) {
    const QRectF window(left, ReelTop, ReelWidth, ReelHeight);
    const QRectF bezel = window.adjusted(-6, -5, 6, 5);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(bezel.translated(2, 2), 5, 5);
    p.setBrush(Chrome(bezel));
    p.drawRoundedRect(bezel, 5, 5);
    p.setBrush(Chrome(bezel.adjusted(2, 2, -2, -2), false));
    p.drawRoundedRect(bezel.adjusted(2, 2, -2, -2), 3, 3);
    p.setBrush(QColor(40, 40, 50));
    p.drawRect(window.adjusted(-1, -1, 1, 1));
    p.fillRect(QRect(left, ReelTop, ReelWidth, ReelHeight), Qt::white);
  }
  // Brass arrows at both ends of the pay line.
  p.setPen(QPen(QColor(90, 50, 0), 1.0));
  p.setBrush(Brass({0, PayLineY - 7.0, 1, 14}));
  p.drawPolygon(QPolygonF({QPointF(33, PayLineY - 7.0), QPointF(47, PayLineY), QPointF(33, PayLineY + 7.0)}));
  p.drawPolygon(QPolygonF({QPointF(331, PayLineY - 7.0), QPointF(317, PayLineY), QPointF(331, PayLineY + 7.0)}));
}

void BrassBar(QPainter& p, QRectF bar) {
  p.setPen(Qt::NoPen);
  p.setBrush(Brass(bar));
  p.drawRect(bar);
}

// The woven belt the banner scrolls through, between reels and payoff table.
void BannerBelt(QImage& picture, QPainter& p) {
  BrassBar(p, {27, 219, 316, 3});
  BrassBar(p, {27, 242, 316, 3});
  BrassBar(p, {27, 219, 3, 26});
  BrassBar(p, {340, 219, 3, 26});
  p.end();
  // The game pastes tiles cut from the base panel's weave over this belt, so
  // the belt carries the same weave in the same phase as those tiles.
  FillWeave(picture, QRect(30, 222, 310, 20), QPoint(30, 222));
  p.begin(&picture);
  Smooth(p);
}

// The frame round the payoff table, which the game fills in its theme colour.
void PayoffFrame(QPainter& p) {
  const QRectF frame(29, 245, 307, 181);
  p.setPen(Qt::NoPen);
  p.setBrush(Chrome(frame));
  p.drawRoundedRect(frame, 4, 4);
  p.setBrush(Brass(frame));
  p.drawRect(QRectF(34, 245, 297, 179));
  p.fillRect(QRect(36, 245, 293, 177), QColor(40, 40, 40));
}

// The base: a woven panel with a carved tiki medallion, then the plinth.
void Base(QImage& picture, QPainter& p) {
  BrassBar(p, {12, 427, 329, 2});
  BrassBar(p, {12, 486, 329, 2});
  p.end();
  // The game cuts its banner tile from (250, 430) of this panel.
  FillWeave(picture, QRect(14, 429, 325, 57), QPoint(250, 430));
  p.begin(&picture);
  Smooth(p);
  BrassBar(p, {12, 427, 2, 61});
  BrassBar(p, {339, 427, 2, 61});
  for (const QPointF r : {QPointF(22, 440), QPointF(22, 478), QPointF(330, 478), QPointF(130, 459),
                          QPointF(222, 459)})
    Rivet(p, r, 2.6);

  // The medallion: a carved teak tiki face in a brass ring.
  const QPointF c(176, 459);
  p.setPen(QPen(QColor(60, 30, 5), 1.0));
  p.setBrush(Brass({c.x() - 30, c.y() - 30, 60, 60}));
  p.drawEllipse(c, 30, 30);
  p.setBrush(Radial(c, 28, c - QPointF(8, 8), {{0.0, QColor(200, 130, 70)}, {1.0, QColor(110, 55, 20)}}));
  p.drawEllipse(c, 26, 26);
  const QPainterPath face = RoundRect({c.x() - 13, c.y() - 20, 26, 40}, 7);
  FillOutlined(p, face, Linear({c.x() - 13, 0}, {c.x() + 13, 0}, {{0.0, QColor(230, 170, 90)},
                                                                  {1.0, QColor(150, 85, 30)}}),
               1.4, QColor(50, 20, 0));
  for (double dx : {-6.0, 6.0}) {
    FillOutlined(p, Ellipse(c + QPointF(dx, -7), 4.5, 3.5), QColor(255, 240, 200), 1.2, QColor(50, 20, 0));
    FillOutlined(p, Ellipse(c + QPointF(dx, -7), 1.8, 1.8), QColor(30, 10, 0), 0);
  }
  FillOutlined(p, Polygon({c + QPointF(0, -5), c + QPointF(3.5, 3), c + QPointF(-3.5, 3)}),
               QColor(170, 100, 40), 1.0, QColor(50, 20, 0));
  FillOutlined(p, RoundRect({c.x() - 9, c.y() + 6, 18, 8}, 3), QColor(120, 20, 10), 1.2, QColor(50, 20, 0));
  p.setPen(QPen(QColor(255, 240, 200), 1.2));
  p.drawLine(QPointF(c.x() - 7, c.y() + 10), QPointF(c.x() + 7, c.y() + 10));

  // The teak plinth the machine stands on.
  const QRectF plinth(0, 492, 353, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRect(QRectF(4, 492, BodyRight - 4, 4));
  const QPainterPath foot = [&] {
    QPainterPath path;
    path.moveTo(0, plinth.top());
    path.lineTo(plinth.right(), plinth.top());
    path.lineTo(plinth.right(), plinth.bottom() - 6);
    path.quadTo(plinth.right(), plinth.bottom(), plinth.right() - 6, plinth.bottom());
    path.lineTo(6, plinth.bottom());
    path.quadTo(0, plinth.bottom(), 0, plinth.bottom() - 6);
    path.closeSubpath();
    return path;
  }();
  p.setBrush(Linear(plinth.topLeft(), plinth.bottomLeft(),
                    {{0.0, QColor(190, 120, 60)}, {0.3, QColor(150, 85, 35)}, {1.0, QColor(70, 35, 12)}}));
  p.drawPath(foot);
  // Teak grain in long gentle waves.
  p.save();
  p.setClipPath(foot);
  p.setPen(QPen(QColor(90, 45, 15, 110), 1.0));
  for (int k = 0; k < 6; ++k) {
    QPainterPath grain;
    const double y = 496 + k * 4.3;
    grain.moveTo(0, y);
    for (double x = 0; x < 353; x += 44) grain.quadTo(x + 22, y + ((k + static_cast<int>(x)) % 3 - 1) * 2.2, x + 44, y);
    p.drawPath(grain);
  }
  p.restore();
  BrassBar(p, {0, 492, 353, 2});
}

// The bracket on the cabinet's right side where the handle's hub is mounted.
void HandleBracket(QPainter& p) {
  const QRectF bracket(331, 296, 14, 60);
  p.setPen(QPen(QColor(50, 52, 60), 1.0));
  p.setBrush(Chrome(bracket, false));
  p.drawRoundedRect(bracket, 3, 3);
  Rivet(p, {337.5, 302}, 2.0);
  Rivet(p, {337.5, 350}, 2.0);
}

// Brass studs down both sides of the body.
void Studs(QPainter& p) {
  for (int y = 96; y <= 416; y += 40) Rivet(p, {16, static_cast<double>(y)}, 2.4);
}

}  // namespace

QImage Cabinet() {
  QImage picture = Canvas(353, 522, WindowBlue);
  QPainter p(&picture);
  Smooth(p);
  Body(p);
  Marquee(p);
  MeterBand(p);
  ReelBay(p);
  BannerBelt(picture, p);
  PayoffFrame(p);
  Base(picture, p);
  HandleBracket(p);
  Studs(p);
  p.end();
  return picture;
}

}  // namespace tikirama::art
