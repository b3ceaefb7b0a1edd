// The reel strips of the current theme and the random outcome of a spin,
// precomputed frame by frame for the animation.
#include "GameRules.h"

namespace tikirama {

namespace {
constexpr int TileSize = 64;
constexpr int HalfTile = 32;
constexpr int FirstTileRow = 34;
}  // namespace

void GameRules::BuildReels() {
  sys_.pictures.ClearStrips();
  if (auto error = sys_.pictures.LoadReelBitmap(s_.ReelBitmapPath)) {
    sys_.messages.Warn("Picture Error",
                       "The reel picture " + s_.ReelBitmapPath + " cannot be used: " + *error +
                           ". The reels stay empty.");
  }
  if (!s_.PayBitmapPath.empty()) sys_.pictures.LoadPayBitmap(s_.PayBitmapPath);

  const int t = s_.CurrentTheme;
  for (int r = 0; r < ReelCount; ++r) {
    const bool bonus = r == 1 && ((t == 0 && s_.FreeSpinsLeft != 0) || (t == 2 && s_.UntilWinCount != 0));
    const auto& strip = ThemeStrip(t, r, bonus ? StripVariant::Bonus : StripVariant::Normal);
    auto& reel = s_.ReelStrip[static_cast<std::size_t>(r)];
    sys_.pictures.CopyTile(r, strip[StopsPerReel - 1], HalfTile, HalfTile, 0);
    for (int k = 0; k < StopsPerReel; ++k) {
      reel[static_cast<std::size_t>(k)] = strip[static_cast<std::size_t>(k)];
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
  for (int f = 0; f < RestingFrame; ++f) {
    auto& frame = frames[static_cast<std::size_t>(f)];
    for (int r = 0; r < ReelCount; ++r) {
      const auto reel = static_cast<std::size_t>(r);
      const int last = 12 * r + 36;  // the reel's last random frame
      if (f >= last + 34) {
        for (int c = 0; c < 3; ++c) {
          frame[static_cast<std::size_t>(c)][reel] = frames[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c)][reel];
        }
        continue;
      }
      frame[FrameX][reel] = s_.ReelOriginX + 95 * r;
      frame[FrameY][reel] = s_.ReelOriginY;
      int offset = 0;
      if (f <= last) {
        offset = StopPitch * static_cast<int>(StopsPerReel * sys_.random.Uniform());
      } else {
        const int p = frames[static_cast<std::size_t>(f - 1)][FrameOffset][reel];
        const int since = f - last;
        const int step = since <= 4 ? 32 : since <= 7 ? 16 : since <= 23 ? 8 : since <= 26 ? 4 : 2;
        offset = p - step;
        if (offset < 0) offset += StripTurn;
      }
      frame[FrameOffset][reel] = offset;
    }
  }
  for (int r = 0; r < ReelCount; ++r) {
    const auto reel = static_cast<std::size_t>(r);
    s_.StopIndex[reel] = frames[RestingFrame - 1][FrameOffset][reel] / StopPitch;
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
    frame[FrameX][reel] = s_.ReelOriginX + 95 * r;
    frame[FrameY][reel] = s_.ReelOriginY;
    frame[FrameOffset][reel] = StopPitch * restingStops[reel];
  }
}

}  // namespace tikirama
