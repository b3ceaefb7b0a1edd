// The Qt clock: its waits sleep until their time, a pause that lets events
// in ends early when told to stop waiting, and under the play guard a close
// of the machine abandons the play at that pause.
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "PlayGuard.h"
#include "QtClock.h"
#include "test_application.h"

namespace tikirama {
namespace {

TEST(QtClockTest, WaitsReachTheirTime) {
  testing::EventLoopApp();
  QtClock clock;
  const std::uint64_t due = clock.NowMs() + 30;
  clock.WaitUntil(due);
  EXPECT_GE(clock.NowMs(), due);
  clock.LetEventsInUntil(due + 20);
  EXPECT_GE(clock.NowMs(), due + 20);
}

TEST(QtClockTest, StoppingTheWaitEndsAPauseEarly) {
  testing::EventLoopApp();
  QtClock clock;
  QTimer::singleShot(20, [&clock] { clock.StopWaiting(); });
  // Without the stop this pause would last a minute.
  const std::uint64_t minuteLater = clock.NowMs() + 60000;
  clock.LetEventsInUntil(minuteLater);
  EXPECT_LT(clock.NowMs(), minuteLater);
}

TEST(QtClockTest, UnderThePlayGuardAClosePausesNoLongerAndEndsTheProgram) {
  testing::EventLoopApp();
  QtClock clock;
  int ends = 0;
  PlayGuard guard(clock, [&ends] { ++ends; }, [](const std::string& what) { ADD_FAILURE() << what; });
  bool abandoned = true;
  guard.Run([&] {
    QTimer::singleShot(20, [&] {
      guard.Close();
      clock.StopWaiting();
    });
    guard.PlayClock().LetEventsInUntil(clock.NowMs() + 60000);
    abandoned = false;
  });
  EXPECT_TRUE(abandoned);
  EXPECT_EQ(ends, 1);
  EXPECT_THROW(guard.PlayClock().LetEventsIn(), MachineClosed);
}

}  // namespace
}  // namespace tikirama
