#include "Banner.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Blanks.h"
#include "Drawing.h"

namespace tikirama {

namespace {

// The strip on the machine and the cabinet square that tiles its background.
constexpr int StripX = 42;
constexpr int StripY = 222;
constexpr int StripWidth = 280;
constexpr int StripHeight = 20;
constexpr int TileX = 250;
constexpr int TileY = 430;
constexpr int Tile = 10;

constexpr int FirstInterval = 1500;  // ms from the window's load to the first tick
constexpr int ScrollInterval = 80;   // ms between two steps once the banner runs
constexpr int Step = 10;             // pixels per step
constexpr int GapSpaces = 25;        // spaces that follow the text in the picture
// Wider pictures cannot be painted on.
constexpr int WidestPicture = 32767;

// The banner is one line: line breaks and tabs in its text show as one blank each.
std::string OneLine(const std::string& utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t k = 0; k < utf8.size(); ++k) {
    const char c = utf8[k];
    if (c == '\r' && k + 1 < utf8.size() && utf8[k + 1] == '\n') ++k;
    text += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
  }
  return text;
}

// Whether a byte of UTF-8 text continues a character begun before it.
bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Cuts the end off a text that would make the picture too wide to paint,
// always between two characters.
std::string FitToPicture(const Surface& picture, const TextRenderer& renderer, std::string text, int gapWidth) {
  const int room = WidestPicture - gapWidth;
  for (int width = TextWidth(picture, renderer, text); width > room && !text.empty();
       width = TextWidth(picture, renderer, text)) {
    const auto size = static_cast<std::int64_t>(text.size());
    auto keep = static_cast<std::size_t>(std::min<std::int64_t>(size - 1, size * room / width));
    while (keep > 0 && ContinuesCharacter(text[keep])) --keep;
    text.resize(keep);
  }
  return text;
}

}  // namespace

Banner::Banner(GameSession& session, Graphics& graphics, Surface& screen, BannerServices services)
    : s_(session),
      g_(graphics),
      screen_(screen),
      services_(std::move(services)),
      timer_(services_.timers.MakeTimer([this] { Tick(); })),
      intervalMs_(FirstInterval) {
  ShowCheckMarks();
}

void Banner::ArmAtLoad() {
  FirstTick = true;
  if (switch_ == BannerSwitch::On) StartTimer();
}

void Banner::StartTimer() { timer_->Start(intervalMs_); }

void Banner::Tick() {
  // The opening show keeps the window from processing events; should it ever
  // let them through, a tick arriving meanwhile is dropped.
  if (ticking_) return;
  ticking_ = true;
  if (FirstTick) {
    services_.jackpotShow();
    FirstTick = false;
  }
  if (!s_.BannerReady) {
    BuildBanner(g_.Banner, 11, 0, s_.BannerText);
    // From now on the timer steps at the scrolling pace; a running timer
    // takes it from this tick on.
    if (intervalMs_ != ScrollInterval) {
      intervalMs_ = ScrollInterval;
      if (timer_->Active()) StartTimer();
    }
  }
  const int width = g_.Banner.Width();
  // A new, shorter text may leave the old position beyond its picture; the
  // remainder keeps the position wherever it is still inside.
  BannerOffset = (BannerOffset + Step) % width;
  // The end of the picture is followed by its beginning, as many times as
  // the strip needs: a picture narrower than the strip repeats in it.
  int from = BannerOffset;
  for (int x = 0; x < StripWidth;) {
    const int part = std::min(width - from, StripWidth - x);
    CopyRect(screen_, StripX + x, StripY, part, StripHeight, g_.Banner, from, 0);
    x += part;
    from = 0;
  }
  services_.showOnScreen({StripX, StripY, StripWidth, StripHeight});
  ticking_ = false;
}

void Banner::BuildBanner(Surface& picture, int face, int shadow, const std::string& text) {
  const TextRenderer& renderer = services_.text;
  picture.Font() = FontStyle{10, Weight::Regular, Slant::Upright};
  const int gapWidth = TextWidth(picture, renderer, std::string(GapSpaces, ' '));
  const std::string shown = FitToPicture(picture, renderer, OneLine(text), gapWidth);
  const int width = TextWidth(picture, renderer, shown) + gapWidth;
  picture.Resize(width, StripHeight);
  if (!s_.BannerReady) {
    s_.BannerReady = true;
    for (int x = 0; x <= width; x += Tile) {
      CopyRect(picture, x, 0, Tile, Tile, g_.Cabinet, TileX, TileY);
      CopyRect(picture, x, Tile, Tile, Tile, g_.Cabinet, TileX, TileY);
    }
  }
  PrintText(picture, renderer, 13, 3, shadow, shown);
  PrintText(picture, renderer, 12, 2, face, shown);
}

void Banner::StopBanner() {
  timer_->Stop();
  for (int i = 0; i <= 30; ++i) {
    CopyRect(screen_, 30 + Tile * i, StripY, Tile, Tile, g_.Cabinet, TileX, TileY);
    CopyRect(screen_, 30 + Tile * i, StripY + Tile, Tile, Tile, g_.Cabinet, TileX, TileY);
  }
  services_.showOnScreen({30, StripY, 31 * Tile, 2 * Tile});
}

void Banner::RestartBanner() {
  if (switch_ == BannerSwitch::On) StartTimer();
}

void Banner::SwitchChosen(int index) {
  if (index == 0) {
    switch_ = BannerSwitch::On;
    StartTimer();
  } else if (index == 1) {
    switch_ = BannerSwitch::Off;
    StopBanner();
  }
  ShowCheckMarks();
}

void Banner::LoadBannerText() {
  if (auto text = services_.readBannerFile(s_)) {
    s_.BannerText = std::move(*text);
  } else {
    s_.BannerText = "Welcome to " + TrimBlanks(s_.ThemeInfo.Name) + "!";
  }
}

void Banner::ShowCheckMarks() {
  services_.menus.SetChecked({MenuItem::Banner, 0}, switch_ == BannerSwitch::On);
  services_.menus.SetChecked({MenuItem::Banner, 1}, switch_ == BannerSwitch::Off);
}

}  // namespace tikirama
