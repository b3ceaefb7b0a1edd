/*
 * Paints the whole machine into the screen picture from the session and the graphics, back to
 * front: background, payoff panel, resting reels, pay line and icons, captions, then meters,
 * amounts, handle and statistics. Later pieces lie on top of earlier ones, so the order of the
 * calls matters. The text helpers share the screen's one font, so it has to be set before a text
 * is measured or printed.
 */
#include "Drawing.h"
#include "MachineDrawing.h"
#include "PayoffPanel.h"

namespace tikirama {

namespace {

void SetFont(Surface& screen, double points, Weight weight) {
  screen.Font().points = points;
  screen.Font().weight = weight;
  screen.Font().slant = Slant::Upright;
}

void DrawBackground(MachineView v) {
  FillBox(v.screen, 0, 0, v.screen.Width() - 1, v.screen.Height() - 1, Colour{0, 0, 255});
  CopyRect(v.screen, 0, 0, v.g.Cabinet.Width(), v.g.Cabinet.Height(), v.g.Cabinet, 0, 0);
  CopyRect(v.screen, 356, 392, v.g.TitlePlate.Width(), v.g.TitlePlate.Height(), v.g.TitlePlate, 0, 0);
}

void DrawReelsAtRest(MachineView v) {
  const auto& rest = v.s.SpinFrames[RestingFrame];
  // Each reel has its own place in the frame, and FrameOffset is the row of its strip where the
  // visible 132 pixels begin.
  for (std::size_t r = 0; r < ReelCount; ++r) {
    CopyRect(v.screen, rest[FrameX][r], rest[FrameY][r], 64, 132, v.g.ReelStrips[r], 0, rest[FrameOffset][r]);
  }
}

void DrawCoinLabel(MachineView v) {
  // Comes before the measuring below, because the width depends on the font.
  SetFont(v.screen, 18, Weight::Bold);
  // Centred on x = 300; an odd width leaves the extra pixel on the right.
  const int x = 300 - TextWidth(v.screen, v.text, v.s.CoinLabel) / 2;
  ShadowText(v.screen, v.text, x, 13, -1, 0, v.s.CoinLabelColor, v.s.CoinLabel);
}

void DrawCaptions(MachineView v) {
  SetFont(v.screen, 10, Weight::Bold);
  // The -1 asks ShadowText for a grey layer 4 pixels off; the label colour is printed last, at
  // (34, 53).
  ShadowText(v.screen, v.text, 33, 52, -1, 0, v.s.LabelColor, "Credits:");
  ShadowText(v.screen, v.text, 212, 52, -1, 0, v.s.LabelColor, "Wager:");

  SetFont(v.screen, 24, Weight::Bold);
  EmbossText(v.screen, v.text, 50, 245, 7, 0, v.s.LabelColor, "Payoffs:");

  // The bonus row of each theme with a bonus says what the bonus gives.
  if (v.s.CurrentTheme == 0) {
    SetFont(v.screen, 10, Weight::Regular);
    EmbossText(v.screen, v.text, 240, 385, 11, 11, 12, "Win Three");
    EmbossText(v.screen, v.text, 250, 400, 11, 11, 12, "Free Spins");
  }
  if (v.s.CurrentTheme == 2) {
    SetFont(v.screen, 10, Weight::Bold);
    EmbossText(v.screen, v.text, 235, 385, 8, 0, 14, "Spin until");
    EmbossText(v.screen, v.text, 255, 400, 8, 0, 14, "you win!");
  }

  SetFont(v.screen, 18, Weight::Bold);
  ShadowText(v.screen, v.text, 450, 220, 9, 0, v.s.LabelColor, "Spins:");
}

}  // namespace

Rect RepaintMachine(MachineView v) {
  DrawBackground(v);
  FillBox(v.screen, 36, 245, 328, 421, PayoffPanelColour(v.s.CurrentTheme));
  DrawReelsAtRest(v);
  // Must follow the reels, whose copies cover the line.
  DrawPayLine(v);
  DrawPayIcons(v);
  DrawCoinLabel(v);
  DrawCaptions(v);
  ShowSpinCount(v);
  SunkenFrame(v.screen, 62, 4, 260, 44);
  ShowMeters(v);
  ShowPayAmounts(v, v.s.Wager);
  CopyRect(v.screen, 345, 128, 101, 226, v.g.Handle[0], 0, 0);
  ShowStats(v);
  // The background fill has touched the full picture, so all of it is reported as changed.
  return Rect{0, 0, v.screen.Width(), v.screen.Height()};
}

}  // namespace tikirama
