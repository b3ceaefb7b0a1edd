#include "Banner.h"

#include <QActionGroup>
#include <QString>
#include <algorithm>
#include <utility>

#include "BannerFile.h"
#include "DiskFileStore.h"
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
QString OneLine(const std::string& utf8) {
  QString text = QString::fromStdString(utf8);
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (const QChar c : {QChar('\r'), QChar('\n'), QChar('\t')}) text.replace(c, QLatin1Char(' '));
  return text;
}

// Cuts the end off a text that would make the picture too wide to paint.
QString FitToPicture(const Surface& picture, QString text, int gapWidth) {
  const int room = WidestPicture - gapWidth;
  for (int width = TextWidth(picture, text.toStdString()); width > room && !text.isEmpty();
       width = TextWidth(picture, text.toStdString())) {
    qsizetype keep = std::min<qsizetype>(text.size() - 1, text.size() * room / width);
    if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
    text.truncate(keep);
  }
  return text;
}

}  // namespace

Banner::Banner(GameSession& session, Graphics& graphics, Surface& screen, std::function<void()> jackpotShow,
               std::function<void(QRect)> showOnScreen, QObject* parent)
    : QObject(parent),
      s_(session),
      g_(graphics),
      screen_(screen),
      jackpotShow_(std::move(jackpotShow)),
      showOnScreen_(std::move(showOnScreen)) {
  Timer1.setInterval(FirstInterval);
  connect(&Timer1, &QTimer::timeout, this, &Banner::Timer1_Timer);
}

void Banner::ArmAtLoad() {
  FirstTick = 1;
  if (switch_ == BannerSwitch::On) Timer1.start();
}

void Banner::AddMenuItems(QMenu& junk12) {
  auto* group = new QActionGroup(&junk12);
  const char* captions[] = {"On", "Off"};
  for (int i = 0; i < 2; ++i) {
    auto* item = new QAction(QString::fromLatin1(captions[i]), &junk12);
    item->setObjectName(QStringLiteral("mnuBanner(%1)").arg(i));
    item->setCheckable(true);
    group->addAction(item);
    junk12.addAction(item);
    connect(item, &QAction::triggered, this, [this, i] { mnuBanner_Click(i); });
    mnuBanner_[static_cast<std::size_t>(i)] = item;
  }
  ShowCheckMarks();
}

void Banner::Timer1_Timer() {
  // The opening show keeps the window from processing events; should it ever
  // let them through, a tick arriving meanwhile is dropped.
  if (ticking_) return;
  ticking_ = true;
  if (FirstTick == 1) {
    jackpotShow_();
    FirstTick = 0;
  }
  if (s_.BannerReady == 0) {
    BuildBanner(g_.Banner, 11, 0, s_.BannerText);
    Timer1.setInterval(ScrollInterval);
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
  showOnScreen_(QRect(StripX, StripY, StripWidth, StripHeight));
  ticking_ = false;
}

void Banner::BuildBanner(Surface& picture, int face, int shadow, const std::string& text) {
  picture.Font() = FontSpec{10, Weight::Regular, Slant::Upright};
  const int gapWidth = TextWidth(picture, std::string(GapSpaces, ' '));
  const std::string shown = FitToPicture(picture, OneLine(text), gapWidth).toStdString();
  const int width = TextWidth(picture, shown) + gapWidth;
  picture.Resize(width, StripHeight);
  if (s_.BannerReady == 0) {
    s_.BannerReady = 1;
    for (int x = 0; x <= width; x += Tile) {
      CopyRect(picture, x, 0, Tile, Tile, g_.Cabinet, TileX, TileY);
      CopyRect(picture, x, Tile, Tile, Tile, g_.Cabinet, TileX, TileY);
    }
  }
  PrintText(picture, 13, 3, shadow, shown);
  PrintText(picture, 12, 2, face, shown);
}

void Banner::StopBanner() {
  Timer1.stop();
  for (int i = 0; i <= 30; ++i) {
    CopyRect(screen_, 30 + Tile * i, StripY, Tile, Tile, g_.Cabinet, TileX, TileY);
    CopyRect(screen_, 30 + Tile * i, StripY + Tile, Tile, Tile, g_.Cabinet, TileX, TileY);
  }
  showOnScreen_(QRect(30, StripY, 31 * Tile, 2 * Tile));
}

void Banner::RestartBanner() {
  if (switch_ == BannerSwitch::On) Timer1.start();
}

void Banner::mnuBanner_Click(int Index) {
  if (Index == 0) {
    switch_ = BannerSwitch::On;
    Timer1.start();
  } else if (Index == 1) {
    switch_ = BannerSwitch::Off;
    StopBanner();
  }
  ShowCheckMarks();
}

void Banner::LoadBannerText() {
  if (auto text = ReadBannerFile(DiskFileStore(), BannerFilePath(s_))) {
    s_.BannerText = std::move(*text);
  } else {
    s_.BannerText = "Welcome to " + TrimBlanks(s_.ThemeInfo.Name) + "!";
  }
}

void Banner::ShowCheckMarks() {
  if (mnuBanner_[0]) mnuBanner_[0]->setChecked(switch_ == BannerSwitch::On);
  if (mnuBanner_[1]) mnuBanner_[1]->setChecked(switch_ == BannerSwitch::Off);
}

}  // namespace tikirama
