/*
 * Adapts QTimer to the Timer interface: the factory moves each callback into a timer of its own,
 * which stays idle until Start.
 */
#include "QtTimers.h"

#include <QTimer>

namespace tikirama {

namespace {

class QtTimer : public Timer {
 public:
  explicit QtTimer(std::function<void()> tick) {
    timer_.setTimerType(Qt::PreciseTimer);
    // The connection ends with timer_, so no tick comes once this object is destroyed.
    QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
  }
  void Start(int intervalMs) override { timer_.start(intervalMs); }
  void Stop() override { timer_.stop(); }
  bool Active() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<Timer> QtTimers::MakeTimer(std::function<void()> tick) {
  return std::make_unique<QtTimer>(std::move(tick));
}

}  // namespace tikirama
