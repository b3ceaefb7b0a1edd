/*
 * Repaints a plain widget from a precise timer and records how late each repaint finished. Two
 * runs of one event loop drive it: the first lets the window come up, the second lasts until the
 * timer's handler has enough figures.
 */
#include "window_floor.h"

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace tikirama::bench {
namespace {

using Steady = std::chrono::steady_clock;

// Draws a picture of its own size, as the machine's widget does.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QSize size) : picture_(size, QImage::Format_RGB32) {
    picture_.fill(QColor(0, 0, 255));
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
};

}  // namespace

std::vector<double> FloorLatenessMs(QSize size, int intervalMs, int steps, const std::function<void()>& shown) {
  PictureWidget widget(size);
  widget.show();
  QEventLoop loop;
  // Until the window is up, as the machine's window is before a play.
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();

  std::vector<double> late;
  late.reserve(static_cast<std::size_t>(steps));
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(intervalMs);
  const auto start = Steady::now();
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    widget.repaint();
    shown();
    // The size before the push numbers this repaint: at 26 ms the third is due at start + 78,
    // however late the second was.
    const auto due = start + std::chrono::milliseconds(intervalMs) * static_cast<int>(late.size() + 1);
    late.push_back(std::chrono::duration<double, std::milli>(Steady::now() - due).count());
    // Tested only after a push, so `steps` must be at least 1 or the loop never ends.
    if (static_cast<int>(late.size()) == steps) loop.quit();
  });
  timer.start();
  loop.exec();
  return late;
}

}  // namespace tikirama::bench
