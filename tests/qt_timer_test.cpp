// The Qt front end's event-loop timers: they tick from the event loop once
// started, repeat until stopped, and restart from the time they are started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <memory>

#include "QtTimer.h"

namespace tikirama {
namespace {

QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "tikirama-tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  return application;
}

// Runs the event loop until `done` holds or `limitMs` have passed.
template <typename Done>
void RunUntil(Done done, int limitMs = 2000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < limitMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

TEST(QtTimer, TicksRepeatedlyFromTheEventLoopUntilStopped) {
  App();
  QtTimerFactory factory;
  int ticks = 0;
  const std::unique_ptr<Timer> timer = factory.MakeTimer([&ticks] { ++ticks; });
  EXPECT_FALSE(timer->Active());
  QElapsedTimer elapsed;
  elapsed.start();
  timer->Start(20);
  EXPECT_TRUE(timer->Active());
  EXPECT_EQ(ticks, 0);  // nothing ticks outside the event loop
  RunUntil([&] { return ticks >= 3; });
  EXPECT_GE(ticks, 3);
  EXPECT_GE(elapsed.elapsed(), 3 * 20 - 5);  // coarse timers may fire a little early
  timer->Stop();
  EXPECT_FALSE(timer->Active());
  const int stoppedAt = ticks;
  RunUntil([] { return false; }, 150);
  EXPECT_EQ(ticks, stoppedAt);
}

TEST(QtTimer, ARestartTakesTheNewInterval) {
  App();
  QtTimerFactory factory;
  int ticks = 0;
  const std::unique_ptr<Timer> timer = factory.MakeTimer([&ticks] { ++ticks; });
  timer->Start(100000);
  timer->Start(10);
  RunUntil([&] { return ticks >= 1; });
  EXPECT_EQ(ticks, 1);
  timer->Stop();
}

}  // namespace
}  // namespace tikirama
