// Tikirama Slots on Qt: the start-up. It answers the command line, finds the
// game's folders, hands the running game the Qt primitives, builds the main
// window around the machine and runs it until the player closes it.
#include <QApplication>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "BuiltInArt.h"
#include "CommandLine.h"
#include "DeferredStyleIcons.h"
#include "DiskFileStore.h"
#include "DisplayCheck.h"
#include "EndWithoutStaticTeardown.h"
#include "FontDatabaseWarmUp.h"
#include "HelpViewer.h"
#include "LazySoundOutput.h"
#include "LazySynthesizer.h"
#include "MainWindow.h"
#include "OtherWindowKeys.h"
#include "QtClock.h"
#include "QtDialogs.h"
#include "QtMessageBoxes.h"
#include "QtTextRenderer.h"
#include "QtTimer.h"
#include "RunningGame.h"
#include "SaveFolderStore.h"
#include "SessionFolders.h"
#include "WindowIcon.h"

static int RunGame(int argc, char* argv[]) {
  using namespace tikirama;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto status = AnswerCommandLine(arguments, std::cout, std::cerr)) return *status;
  if (!GraphicalDisplayAnswers(std::cerr)) return 1;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral(TIKIRAMA_PRODUCT));
  QApplication::setStyle(new DeferredStyleIcons);
  const FontDatabaseWarmUp fonts;

  const GameFolders folders = ProgramGameFolders();
  QtClock clock;
  QtMessageBoxes messages;
  const QtTextRenderer text;
  QtTimerFactory timers;
  // The saved games and banner texts; the user's data folder is made when
  // the first of them is written.
  DiskFileStore disk;
  SaveFolderStore files(disk, folders.saves);
  QtDialogs dialogs(nullptr);
  QtManualView manual;
  LazySynthesizer synthesizer;

  RunningGame game({
      .gameFolder = folders.data.string(),
      .saveFolder = folders.saves.string(),
      .builtInArt = art::BuiltInArt(),
      .clock = clock,
      .timers = timers,
      .text = text,
      .messages = messages,
      .files = files,
      .dialogs = {dialogs, dialogs, dialogs, dialogs, manual},
      .soundOutput = std::make_unique<LazySoundOutput>(),
      .music = &synthesizer,
      .playHistory = &dialogs,
  });
  Machine& machine = game.TheMachine();
  MainWindow window(machine);
  window.setWindowIcon(WindowIcon(folders.data, machine.Pictures()));
  window.EndWaits = [&clock] { clock.StopWaiting(); };
  messages.SetOwner(&window);
  dialogs.SetOwner(&window);
  OtherWindowKeys otherWindowKeys(&window, [&machine](KeyPress key) { return machine.KeyDownInOtherWindow(key); });
  application.installEventFilter(&otherWindowKeys);
  game.Start(window);

  window.show();
  return QApplication::exec();
}

int main(int argc, char* argv[]) { tikirama::EndWithoutStaticTeardown(RunGame(argc, argv)); }
