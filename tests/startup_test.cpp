// The start-up's view of the program's folder and the session defaults, and
// the Qt clock's way of abandoning a play once the machine has been closed.
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "QtClock.h"
#include "StartUp.h"

namespace tikirama {
namespace {

TEST(StartUp, ProgramFolderHasNoBlanksAndNoClosingSlash) {
  struct Case {
    const char* given;
    const char* folder;
  };
  for (const Case c : {Case{"/opt/tikirama", "/opt/tikirama"}, Case{"  /opt/tikirama  ", "/opt/tikirama"},
                       Case{"/opt/tikirama/", "/opt/tikirama"}, Case{"/", ""}}) {
    EXPECT_EQ(ProgramFolder(c.given), c.folder) << c.given;
  }
}

TEST(StartUp, FileInTheRootFolderHasExactlyOneSlash) {
  GameSession s = StartUpSession(ProgramFolder("/"));
  EXPECT_EQ(AppFile(s, "TROPICAL.BMP"), "/TROPICAL.BMP");
}

TEST(StartUp, SessionStartsWithTheGamesDefaults) {
  const GameSession s = StartUpSession("/games");
  EXPECT_EQ(s.AppDir, "/games");
  EXPECT_EQ(s.ProductTitle, "Tikirama Slots");
  EXPECT_EQ(s.VersionText, "v1.3");
  EXPECT_NE(s.AboutText.find("\r\n\r\n"), std::string::npos);
  EXPECT_EQ(s.MaxWager, 3);
  EXPECT_EQ(s.SoundOn, 1);
  EXPECT_EQ(s.FrameDelay, 25);
  EXPECT_EQ(s.Wager, 0);
  EXPECT_EQ(s.LastWager, 0);
  EXPECT_EQ(s.Ready, 1);
}

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "startup-test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

TEST(QtClockTest, WaitsReachTheirTime) {
  App();
  QtClock clock;
  const std::uint64_t due = clock.NowMs() + 30;
  clock.WaitUntil(due);
  EXPECT_GE(clock.NowMs(), due);
  clock.LetEventsInUntil(due + 20);
  EXPECT_GE(clock.NowMs(), due + 20);
}

TEST(QtClockTest, ClosingTheMachineEndsAPauseAndEveryLaterEventPoint) {
  App();
  QtClock clock;
  QTimer::singleShot(20, [&clock] { clock.MachineClosing(); });
  // Without the close this pause would last a minute.
  EXPECT_THROW(clock.LetEventsInUntil(clock.NowMs() + 60000), MachineClosed);
  EXPECT_THROW(clock.LetEventsIn(), MachineClosed);
}

}  // namespace
}  // namespace tikirama
