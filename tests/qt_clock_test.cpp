// The Qt clock: its waits sleep until their time, and once the machine has
// been closed it ends a pause that lets events in and refuses every later
// event point.
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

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

TEST(QtClockTest, ClosingTheMachineEndsAPauseAndEveryLaterEventPoint) {
  testing::EventLoopApp();
  QtClock clock;
  QTimer::singleShot(20, [&clock] { clock.MachineClosing(); });
  // Without the close this pause would last a minute.
  EXPECT_THROW(clock.LetEventsInUntil(clock.NowMs() + 60000), MachineClosed);
  EXPECT_THROW(clock.LetEventsIn(), MachineClosed);
}

}  // namespace
}  // namespace tikirama
