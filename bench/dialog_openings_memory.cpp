// Opens the Load dialog, the Save dialog, the banner-text dialog, the About
// box and the catalog again and again, each drawn on the screen and closed as the player would, and prints
// how much of the heap each opening leaves taken. After a few openings that
// warm up the caches, the figure must stay at (about) zero: memory stays flat
// however often the dialogs are used.
//
// Usage: tikirama-dialogs-bench [openings, default 200]
// Target: under 100 bytes kept per opening.
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "BannerTextCommand.h"
#include "HelpMenuCommands.h"
#include "LoadSaveCommand.h"
#include "QtDialogs.h"
#include "saved_games_fakes.h"

namespace {

using namespace tikirama;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Runs `open` (a menu command that shows one modal dialog) `count` times; each
// time the dialog is drawn and then closed with Escape or its close box.
void OpenRepeatedly(int count, const std::function<void()>& open) {
  for (int i = 0; i < count; ++i) {
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->grab();
        dialog->close();
      }
    });
    open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Measure(const char* what, int openings, const std::function<void()>& open) {
  OpenRepeatedly(20, open);
  const std::size_t before = HeapInUse();
  OpenRepeatedly(openings, open);
  const std::size_t after = HeapInUse();
  const double perOpening = (static_cast<double>(after) - static_cast<double>(before)) / openings;
  std::printf("%-20s %4d openings: %+10.0f bytes kept per opening\n", what, openings, perOpening);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

  testing::MemoryFileStore files;
  GameSession session = testing::SessionInTheme(0, "/games");
  testing::RecordingMenus menus(session);
  testing::RecordingMessages messages;
  SavedGames games(session, menus, menus, messages, files);
  QtDialogs dialogs(nullptr);

  Measure("Load dialog", openings, [&] { RunLoadSaveCommand(games, dialogs, 0); });
  Measure("Save dialog", openings, [&] { RunLoadSaveCommand(games, dialogs, 1); });
  Measure("Banner-text dialog", openings, [&] { ChangeBannerText(session, dialogs, files, messages); });
  Measure("About box", openings, [&] { ShowAbout(session, dialogs); });
  Measure("Catalog", openings, [&] { ShowCatalog(session, dialogs); });
  return messages.shown.empty() ? 0 : 1;
}
