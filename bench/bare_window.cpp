// The yardstick of the start benchmark: the barest Qt 6 program with a
// window, of the size given, painted in one colour. tikirama-start-bench
// starts it turn about with the game.
//
// Usage: tikirama-bare-window WIDTH HEIGHT
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

namespace {

class FilledWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 96, 64)); }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) return 2;
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  QApplication application(argc, argv);
  FilledWidget window;
  window.setFixedSize(width, height);
  window.show();
  return QApplication::exec();
}
