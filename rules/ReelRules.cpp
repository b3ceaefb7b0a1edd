// The reel strips of the current theme and the random outcome of a spin,
// precomputed frame by frame for the animation.
#include "GameRules.h"

namespace tikirama {

namespace {
constexpr int TileSize = 64;
constexpr int HalfTile = 32;
constexpr int FirstTileRow = 34;
constexpr int ReelSpacing = 95;  // pixels from one reel window to the next

// The frame in which reel r shows its last random stop: 36, 48 or 60.
constexpr int LastRandomFrame(int r) { return 36 + 12 * r; }

// How a reel slows down after its last random frame: so many frames of so
// many pixels up its strip each, 330 pixels in all.
struct SlowDownPhase {
  int frames;
  int pixels;
};
constexpr std::array<SlowDownPhase, 5> SlowDownPhases = {{{4, 32}, {3, 16}, {16, 8}, {3, 4}, {7, 2}}};

// The same, one step per frame: the 33 frames after the last random one.
constexpr auto SlowDownSteps = [] {
  std::array<int, 33> steps{};
  std::size_t i = 0;
  for (const SlowDownPhase& phase : SlowDownPhases) {
    for (int n = 0; n < phase.frames; ++n) steps[i++] = phase.pixels;
  }
  return steps;
}();
// Random numbers per spin: one per reel in every frame up to the reel's last
// random frame, 37 + 49 + 61 = 147.
constexpr std::size_t DrawsPerSpin = [] {
  int draws = 0;
  for (int r = 0; r < ReelCount; ++r) draws += LastRandomFrame(r) + 1;
  return static_cast<std::size_t>(draws);
}();

static_assert([] {
  int total = 0;
  for (const int step : SlowDownSteps) total += step;
  return total == 5 * StopPitch;
}());
}  // namespace

void GameRules::BuildReels() {
  sys_.pictures.ClearStrips();
  // Without the reel-symbol bitmap the strip pictures stay empty, but the
  // strips and multipliers are still set so the game keeps its rules.
  const auto error = sys_.pictures.LoadReelBitmap(s_.ReelBitmapPath);
  if (error) {
    sys_.messages.Warn("Picture Error",
                       "The reel picture " + s_.ReelBitmapPath + " cannot be used: " + *error +
                           ". The reels stay empty.");
  }
  const bool drawTiles = !error;
  if (!s_.PayBitmapPath.empty()) sys_.pictures.LoadPayBitmap(s_.PayBitmapPath);

  const int t = s_.CurrentTheme;
  for (int r = 0; r < ReelCount; ++r) {
    const bool bonus = r == 1 && ((t == 0 && s_.FreeSpinsLeft != 0) || (t == 2 && s_.UntilWinCount != 0));
    const auto& strip = ThemeStrip(t, r, bonus ? StripVariant::Bonus : StripVariant::Normal);
    s_.ReelStrip[static_cast<std::size_t>(r)] = strip;
    if (!drawTiles) continue;
    // From the top: the lower half of stop 27 (the loop's wrap), a gap, the
    // 28 stops 66 rows apart, then stops 0 and 1 again so that any offset up
    // to one full turn shows a whole 132-row window.
    sys_.pictures.CopyTile(r, strip[StopsPerReel - 1], HalfTile, HalfTile, 0);
    for (int k = 0; k < StopsPerReel; ++k) {
      sys_.pictures.CopyTile(r, strip[static_cast<std::size_t>(k)], 0, TileSize,
                             FirstTileRow + StopPitch * k);
    }
    sys_.pictures.CopyTile(r, strip[0], 0, TileSize, FirstTileRow + StopPitch * StopsPerReel);
    sys_.pictures.CopyTile(r, strip[1], 0, HalfTile, FirstTileRow + StopPitch * (StopsPerReel + 1));
  }
  s_.PayMultiplier = ThemeMultipliers(t);
}

void GameRules::ComputeSpin() {
  sys_.random.Reseed();
  ++s_.SpinCount[static_cast<std::size_t>(s_.CurrentTheme)];
  auto& frames = s_.SpinFrames;

  // Every frame draws each reel window at the same place on the machine.
  // Those places change only with the reel origin, so frames that already
  // hold them are left as they are.
  std::array<int, ReelCount> x{};
  std::array<int, ReelCount> y{};
  for (int r = 0; r < ReelCount; ++r) {
    x[static_cast<std::size_t>(r)] = s_.ReelOriginX + ReelSpacing * r;
    y[static_cast<std::size_t>(r)] = s_.ReelOriginY;
  }
  if (placedX_ != x || placedY_ != y) {
    for (auto& frame : frames) {
      frame[FrameX] = x;
      frame[FrameY] = y;
    }
    placedX_ = x;
    placedY_ = y;
  }

  // Up to its last random frame a reel shows a random stop, drawn anew every
  // frame. The draws follow the frames, and within a frame the reels, so a
  // given random sequence always gives the same spin. From one reel's last
  // random frame to the next, one reel fewer draws.
  std::array<double, DrawsPerSpin> draws;
  sys_.random.UniformDraws(draws);
  auto u = draws.begin();
  const auto randomStop = [&u] { return StopPitch * static_cast<int>(StopsPerReel * *u++); };
  int f = 0;
  for (int firstReel = 0; firstReel < ReelCount; ++firstReel) {
    for (; f <= LastRandomFrame(firstReel); ++f) {
      auto& offsets = frames[static_cast<std::size_t>(f)][FrameOffset];
      for (int r = firstReel; r < ReelCount; ++r) offsets[static_cast<std::size_t>(r)] = randomStop();
    }
  }

  // Then each reel slows down over 33 frames, exactly five stops, and rests
  // on the stop that ends on the pay line.
  for (int r = 0; r < ReelCount; ++r) {
    const auto reel = static_cast<std::size_t>(r);
    std::size_t f = static_cast<std::size_t>(LastRandomFrame(r));
    int offset = frames[f][FrameOffset][reel];
    for (const int step : SlowDownSteps) {
      offset -= step;
      if (offset < 0) offset += StripTurn;
      frames[++f][FrameOffset][reel] = offset;
    }
    while (++f < RestingFrame) frames[f][FrameOffset][reel] = offset;
    s_.StopIndex[reel] = offset / StopPitch;
  }
  frames[RestingFrame] = frames[RestingFrame - 1];
}

std::array<int, ReelCount> GameRules::PayLine() const {
  std::array<int, ReelCount> line{};
  for (std::size_t r = 0; r < line.size(); ++r) {
    line[r] = s_.ReelStrip[r][static_cast<std::size_t>(s_.StopIndex[r])];
  }
  return line;
}

void GameRules::SetRestingReels() {
  constexpr std::array<int, ReelCount> restingStops = {7, 6, 13};
  auto& frame = s_.SpinFrames[RestingFrame];
  for (int r = 0; r < ReelCount; ++r) {
    const auto reel = static_cast<std::size_t>(r);
    frame[FrameX][reel] = s_.ReelOriginX + ReelSpacing * r;
    frame[FrameY][reel] = s_.ReelOriginY;
    frame[FrameOffset][reel] = StopPitch * restingStops[reel];
  }
}

}  // namespace tikirama
