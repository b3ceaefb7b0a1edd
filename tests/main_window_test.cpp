// The machine's Qt window: its frame and caption, the picture it shows, the
// bonus caption over it, and how its close box and File > Quit end the
// program, also in the middle of a play.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "QtPictures.h"
#include "qt_window_rig.h"

namespace tikirama {
namespace {

using windowtest::WindowRig;

TEST(MainWindow, IsAFixedMachineOfTheMachinesSizeWithCaptionAndIcon) {
  WindowRig rig;
  MainWindow& w = *rig.window;
  EXPECT_EQ(w.Screen().size(), QSize(558, 524));
  EXPECT_EQ(w.centralWidget(), &w.Screen());
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.height(), 524 + w.menuBar()->height());
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Tropical Tikirama 95"));
  EXPECT_FALSE(w.windowIcon().isNull());
}

TEST(MainWindow, IsCentredOnTheScreen) {
  WindowRig rig;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = rig.window->frameGeometry();
  EXPECT_EQ(frame.x(), screen.x() + (screen.width() - frame.width()) / 2);
  EXPECT_EQ(frame.y(), screen.y() + (screen.height() - frame.height()) / 2);
}

TEST(MainWindow, PaintingShowsExactlyTheMachinesPicture) {
  WindowRig rig;
  const QImage shown = rig.window->Screen().grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, ImageOf(rig.machine().Screen().Pixels()));
}

TEST(MainWindow, CaptionFollowsTheGame) {
  WindowRig rig;
  rig.machine().Choose({MenuItem::NewGame, 1});
  EXPECT_EQ(rig.window->windowTitle(), QStringLiteral("Coral Reef 95"));
}

TEST(MainWindow, BonusCaptionIsHiddenUntilABonusRuns) {
  WindowRig rig;
  QLabel& caption = rig.window->BonusCaption();
  EXPECT_FALSE(caption.isVisibleTo(rig.window.get()));
  EXPECT_EQ(caption.geometry(), QRect(450, 136, 97, 89));
  EXPECT_EQ(caption.palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_TRUE(caption.alignment() & Qt::AlignHCenter);
  EXPECT_EQ(caption.text(), QStringLiteral("Spin 'til You Win!"));
  EXPECT_TRUE(caption.font().bold());
  EXPECT_EQ(caption.font().pixelSize(), 18);  // 13.5 points at 96 dots per inch
  rig.machine().ShowBonusCaption("Three Free Spins!");
  EXPECT_TRUE(caption.isVisibleTo(rig.window.get()));
  EXPECT_EQ(caption.text(), QStringLiteral("Three Free Spins!"));
  rig.machine().HideBonusCaption();
  EXPECT_FALSE(caption.isVisibleTo(rig.window.get()));
}

// Quit and the close box end the machine the same way: the music and sounds
// are shut down first and no question is asked.
TEST(MainWindow, QuitAndTheCloseBoxShutTheSoundAndAskNothing) {
  const std::function<void(WindowRig&)> ways[] = {
      [](WindowRig& rig) { rig.window->Menus().Action({MenuItem::Quit, 0})->trigger(); },
      [](WindowRig& rig) { rig.window->close(); },
  };
  for (const auto& closeWindow : ways) {
    WindowRig rig;
    QApplication::setQuitOnLastWindowClosed(false);  // the test program goes on
    rig.window->show();
    bool shutDown = false;
    rig.machine().Commands().closing = [&] { shutDown = true; };
    closeWindow(rig);
    EXPECT_TRUE(shutDown);
    EXPECT_TRUE(rig.machine().Closed());
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_TRUE(rig.fakes.messages.titles.empty());
  }
}

// Closing the window during a spin ends the program at once: the play is
// abandoned at its next event point and the event loop is told to quit.
TEST(MainWindow, ClosingDuringASpinAbandonsThePlayAndQuits) {
  WindowRig rig;
  QApplication::setQuitOnLastWindowClosed(false);  // only the window's own quit may end the loop
  rig.window->show();
  bool waitsEnded = false;
  rig.window->EndWaits = [&] { waitsEnded = true; };
  int frames = 0;
  rig.fakes.clock.onEvents = [&] {
    if (++frames == 10) rig.window->close();
  };
  for (int coin = 0; coin < 3; ++coin) {
    QTimer::singleShot(0, [&] { QTest::keyClick(&rig.window->Screen(), Qt::Key_B); });
  }
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // the play never ended the program
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_FALSE(rig.window->isVisible());
  EXPECT_TRUE(waitsEnded);
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(rig.fakes.sounds.Count("stop"), 0);
}

}  // namespace
}  // namespace tikirama
