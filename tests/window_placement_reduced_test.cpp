// The machine's Qt window on a 640 x 480 screen whose windows have frames
// (window_placement_small_screen.json), too small for the window at the
// picture's own size: the picture is shown reduced so the whole window fits,
// clicks still reach the machine at the picture's pixels, and a present puts
// every shown pixel it changes on the screen at once.
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "Drawing.h"
#include "qt_window_rig.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

// The window on the small screen, shown. Qt's offscreen platform reads the
// screen from the file when the first window makes the application.
std::unique_ptr<WindowRig> ShownOnTheSmallScreen() {
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TIKIRAMA_SMALL_SCREEN);
  }
  auto rig = std::make_unique<WindowRig>();
  rig->window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(rig->window.get()));
  return rig;
}

TEST(ReducedWindow, TheWholeWindowFitsTheScreen) {
  const auto rig = ShownOnTheSmallScreen();
  const MainWindow& window = *rig->window;
  const QRect area = window.screen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(640, 480));
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height();
  EXPECT_GT(frame.height() - window.height(), 0);  // the frame is counted
  // As large as the screen's height allows, of the picture's shape.
  EXPECT_EQ(frame.height(), area.height());
  const QSize shown = rig->window->Screen().size();
  EXPECT_NEAR(shown.width() * 524.0 / shown.height(), 558.0, 1.5);
  EXPECT_EQ(window.height(), shown.height() + window.menuBar()->height());
}

// Clicks at the shown places of picture pixels: the coin at (68, 20) lies
// just inside the coin area's left edge, so a click read at the widget's own
// coordinates would miss it.
TEST(ReducedWindow, ClicksReachTheMachineAtThePicturesPixels) {
  struct Case {
    Point at;  // in the picture
    bool coin;
    bool spin;
  };
  for (const Case& c : {Case{{68, 20}, true, false}, Case{{60, 20}, false, false}, Case{{300, 160}, false, true},
                        Case{{100, 300}, false, false}}) {
    const auto rig = ShownOnTheSmallScreen();
    const Rect at = rig->window->Screen().Shown().Scaled({c.at.x, c.at.y, 1, 1});
    QTest::mouseClick(&rig->window->Screen(), Qt::LeftButton, {}, QPoint(at.x, at.y));
    const auto& titles = rig->fakes.messages.titles;
    EXPECT_EQ(rig->fakes.sounds.Count("coin") > 0, c.coin) << c.at.x << "," << c.at.y;
    EXPECT_EQ(!titles.empty() && titles.back() == "No Wager Placed", c.spin) << c.at.x << "," << c.at.y;
  }
}

// What the window shows of the picture, read back from the window's own
// pixels rather than painted anew.
QImage OnScreen(const MainWindow& window) {
  const MachineWidget& screen = const_cast<MainWindow&>(window).Screen();
  const QPoint at = screen.mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), screen.width(), screen.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// A present of a changed rectangle leaves the window as a repaint of the
// whole picture would: the blended pixels around its edges are shown too.
TEST(ReducedWindow, APresentShowsAllItChangesAtOnce) {
  const Rect changed{89, 52, 117, 21};
  const auto owner = ShownOnTheSmallScreen();
  WindowRig& rig = *owner;
  QCoreApplication::processEvents();
  const QImage before = OnScreen(*rig.window);
  const Rect shownPlace = rig.window->Screen().Shown().Scaled(changed);

  FillBox(rig.machine().Screen(), changed.x, changed.y, changed.Right() - 1, changed.Bottom() - 1, Colour{255, 0, 255});
  EXPECT_EQ(OnScreen(*rig.window), before);  // nothing reaches the screen unpresented
  rig.window->Present(changed);
  const QImage presented = OnScreen(*rig.window);
  EXPECT_NE(presented, before);
  rig.window->Screen().repaint();
  EXPECT_EQ(presented, OnScreen(*rig.window));
  // The middle of the changed rectangle is the colour it was filled with.
  EXPECT_EQ(presented.pixelColor(shownPlace.x + shownPlace.w / 2, shownPlace.y + shownPlace.h / 2),
            QColor(255, 0, 255));
}

}  // namespace
}  // namespace tikirama
