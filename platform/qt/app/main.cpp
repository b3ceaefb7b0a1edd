// Tikirama Slots on Qt: the start-up. It finds the program's folder, takes
// the session's start-up defaults, makes the picture holder with green
// digits and the outside world the rules play with, loads the main window,
// hands the menu commands of the other windows their handlers and runs the
// machine until the player closes it.
#include <QApplication>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "BannerTextCommand.h"
#include "BuiltInArt.h"
#include "CommandLine.h"
#include "DiskFileStore.h"
#include "FluidSynthesizer.h"
#include "Graphics.h"
#include "HelpKey.h"
#include "HelpMenuCommands.h"
#include "HelpViewer.h"
#include "LoadSaveCommand.h"
#include "MainWindow.h"
#include "MusicPlayer.h"
#include "QtClock.h"
#include "QtDialogs.h"
#include "QtMessageBoxes.h"
#include "QtSoundOutput.h"
#include "QtTextRenderer.h"
#include "QtTimer.h"
#include "RandomSource.h"
#include "SampledSequencer.h"
#include "SaveFolderStore.h"
#include "SavedGames.h"
#include "SessionFolders.h"
#include "SoundSystem.h"
#include "StartUp.h"

int main(int argc, char* argv[]) {
  using namespace tikirama;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (const auto status = AnswerCommandLine(arguments, std::cout, std::cerr)) return *status;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tikirama Slots"));

  GameSession session = StartUpSession(ProgramFolder(QCoreApplication::applicationDirPath().toStdString()));
  const GameFolders folders = ProgramGameFolders();
  PlaceGameFiles(session, folders);
  Graphics graphics(art::BuiltInArt());  // the small digits start green
  QtClock clock;
  QtMessageBoxes messages;
  const QtTextRenderer text;
  QtTimerFactory timers;
  // The saved games and banner texts; the user's data folder is made when
  // the first of them is written.
  DiskFileStore disk;
  SaveFolderStore files(disk, folders.saves);
  const std::unique_ptr<RandomSource> random = MakeClockSeededRandom();

  // The music synthesizer is pulled by the sound output's thread, so it is
  // made before the sounds and outlives them.
  FluidSynthesizer synthesizer;
  SampledSequencer sequencer(synthesizer, files);

  // The sounds are made for the machine's session and menu marks as the
  // machine is made, before its load; they ask the window whether it is
  // minimized.
  MainWindow* mainWindow = nullptr;
  std::optional<SoundSystem> sound;
  const auto makeSounds = [&](GameSession& machineSession, MenuMarks& marks) -> SoundEffects& {
    sound.emplace(machineSession, files, *random, [&mainWindow] { return mainWindow && mainWindow->Minimized(); }, marks,
                  std::make_unique<QtSoundOutput>());
    return sound->Effects();
  };

  MainWindow window(std::move(session), graphics, {makeSounds, clock, messages, *random, text, timers, files});
  mainWindow = &window;
  messages.SetOwner(&window);
  window.EndWaits = [&clock] { clock.MachineClosing(); };
  Machine& machine = window.TheMachine();
  GameSession& s = machine.Session();

  MusicPlayer music(s, sequencer, messages, timers);
  sound->SetMusicSwitch(&music);
  sound->SetMusicSource(&sequencer);

  QtDialogs dialogs(&window);
  QtManualView manual;
  SavedGames savedGames(s, machine, machine.Marks(), messages, files);

  machine.SetCommands({
      .loadSave = [&](int index) { RunLoadSaveCommand(savedGames, dialogs, index); },
      .bannerText = [&] { ChangeBannerText(s, dialogs, files, messages); },
      .about = [&] { ShowAbout(s, dialogs); },
      .manual = [&] { OpenManual(s, manual); },
      .catalog = [&] { ShowCatalog(s, dialogs); },
      .sound = [&sound](MenuId id) { sound->Menu().Choose(id); },
      .closing = [&sound] { sound->Shutdown(); },
  });

  HelpKey helpKey(s, manual);
  application.installEventFilter(&helpKey);

  machine.ShowBeacon(0);
  window.show();
  return QApplication::exec();
}
