// The yardsticks of the start benchmark: the barest Qt 6 program with a
// window of the size given, painted in one colour, and with "menus" the
// barest main window of that size that also carries the game's menu bar
// (every menu and item of the machine's menu table, with their shortcuts).
// What the second costs beyond the first is what any Qt program pays for a
// menu bar: the font database and the menus' text. tikirama-start-bench
// starts them turn about with the game.
//
// Usage: tikirama-bare-window WIDTH HEIGHT [menus]
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "MenuTable.h"

namespace {

class FilledWidget : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 96, 64)); }
};

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void AddMenus(QMenuBar& bar) {
  std::vector<QMenu*> open;
  for (const tikirama::MenuEntry& entry : tikirama::MenuTable()) {
    QMenu* parent = entry.depth > 0 ? open[static_cast<std::size_t>(entry.depth - 1)] : nullptr;
    if (entry.kind == tikirama::EntryKind::Separator) {
      parent->addSeparator();
    } else if (entry.kind == tikirama::EntryKind::Menu) {
      QMenu* menu = parent ? parent->addMenu(FromView(entry.caption)) : bar.addMenu(FromView(entry.caption));
      open.resize(static_cast<std::size_t>(entry.depth));
      open.push_back(menu);
    } else {
      QAction* action = parent->addAction(FromView(entry.caption));
      action->setCheckable(entry.mark != tikirama::MarkKind::None);
      action->setShortcut(QKeySequence(FromView(entry.keys)));
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && !(argc == 4 && std::string_view(argv[3]) == "menus")) return 2;
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  QApplication application(argc, argv);
  if (argc == 3) {
    FilledWidget window;
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
  }
  QMainWindow window;
  window.setCentralWidget(new FilledWidget);
  AddMenus(*window.menuBar());
  window.setFixedSize(width, height);
  window.show();
  return QApplication::exec();
}
