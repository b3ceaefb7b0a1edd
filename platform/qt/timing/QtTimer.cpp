/*
 * Runs a callback on each QTimer timeout, repeating until Stop, since the timer is not
 * single-shot.
 */
#include "QtTimer.h"

#include <utility>

namespace tikirama {

QtTimer::QtTimer(std::function<void()> tick) {
  QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
}

// Starting a running timer restarts it with the new interval.
void QtTimer::Start(int intervalMs) { timer_.start(intervalMs); }

void QtTimer::Stop() { timer_.stop(); }

bool QtTimer::Active() const { return timer_.isActive(); }

std::unique_ptr<Timer> QtTimerFactory::MakeTimer(std::function<void()> tick) {
  return std::make_unique<QtTimer>(std::move(tick));
}

}  // namespace tikirama
