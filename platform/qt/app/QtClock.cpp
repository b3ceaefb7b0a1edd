#include "QtClock.h"

#include <QCoreApplication>
#include <QTimer>
#include <thread>

namespace tikirama {

QtClock::QtClock() : start_(std::chrono::steady_clock::now()) {}

std::uint64_t QtClock::NowMs() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void QtClock::WaitUntil(std::uint64_t ms) { std::this_thread::sleep_until(TimeOf(ms)); }

void QtClock::LetEventsIn() { QCoreApplication::processEvents(); }

void QtClock::LetEventsInUntil(std::uint64_t ms) {
  // The loop sleeps in the event dispatcher until an event or the timer
  // arrives; StopWaiting ends it early with a code of its own.
  while (NowMs() < ms) {
    QEventLoop loop;
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto remaining = TimeOf(ms) - std::chrono::steady_clock::now();
    wakeUp.start(std::max<int>(1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(remaining).count())));
    pause_ = &loop;
    const int stopped = loop.exec();
    pause_ = nullptr;
    if (stopped != 0) return;
  }
}

void QtClock::StopWaiting() {
  if (pause_) pause_->exit(1);
}

}  // namespace tikirama
