// Tikirama Slots: the start-up. It finds the program's folder, sets the
// session's defaults, makes the picture holder with green digits and the
// outside world the rules play with, loads the main window, hands the menu
// commands of the other windows their handlers and runs the machine until
// the player closes it.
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
#include "Graphics.h"
#include "HelpKey.h"
#include "HelpMenuCommands.h"
#include "HelpViewer.h"
#include "LoadSaveCommand.h"
#include "FluidSynthesizer.h"
#include "MusicPlayer.h"
#include "SaveFolderStore.h"
#include "SavedGames.h"
#include "SessionFolders.h"
#include "SlotsSavedGameMenus.h"
#include "QtSoundMenu.h"
#include "QtSoundOutput.h"
#include "QtTimers.h"
#include "SampledSequencer.h"
#include "QtClock.h"
#include "QtDialogs.h"
#include "QtMessageBoxes.h"
#include "RandomSource.h"
#include "Slots.h"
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
  const std::unique_ptr<RandomSource> random = MakeClockSeededRandom();

  // The music synthesizer is pulled by the sound output's thread, so it is
  // made before the sounds and outlives them.
  FluidSynthesizer synthesizer;
  SampledSequencer sequencer(synthesizer);
  QtTimers timers;
  QtSoundMenu soundMenu;

  // The sounds are made for the window's session as the window is made,
  // before its load; they ask the window whether it is minimized.
  Slots* mainWindow = nullptr;
  std::optional<SoundSystem> sound;
  const auto makeSounds = [&](GameSession& windowSession) -> SoundEffects& {
    sound.emplace(windowSession, *random, [&mainWindow] { return mainWindow && mainWindow->isMinimized(); },
                  soundMenu, std::make_unique<QtSoundOutput>());
    return sound->Effects();
  };

  // The saved games and banner texts; the user's data folder is made when
  // the first of them is written.
  DiskFileStore disk;
  SaveFolderStore files(disk, folders.saves);
  Slots window(std::move(session), graphics, {makeSounds, clock, messages, *random, files});
  mainWindow = &window;
  messages.SetOwner(&window);
  soundMenu.Fill(*window.SoundMenu(), sound->Menu());

  MusicPlayer music(window.Session(), sequencer, messages, timers);
  sound->SetMusicSwitch(&music);
  sound->SetMusicSource(&sequencer);
  window.Closing = [&sound] { sound->Shutdown(); };
  window.CloseDuringPlay = [&clock] { clock.MachineClosing(); };

  GameSession& s = window.Session();
  QtDialogs dialogs(&window);
  QtManualView manual;
  QObject::connect(&window, &Slots::BannerTextChosen, &window, [&] { ChangeBannerText(s, dialogs, files, messages); });
  QObject::connect(&window, &Slots::AboutChosen, &window, [&] { ShowAbout(s, dialogs); });
  QObject::connect(&window, &Slots::ManualChosen, &window, [&] { OpenManual(s, manual); });
  QObject::connect(&window, &Slots::CatalogChosen, &window, [&] { ShowCatalog(s, dialogs); });

  SlotsSavedGameMenus savedGameMenus(window);
  SavedGames savedGames(s, savedGameMenus, savedGameMenus, messages, files);
  QObject::connect(&window, &Slots::LoadSaveChosen, &window,
                   [&](int index) { RunLoadSaveCommand(savedGames, dialogs, index); });

  HelpKey helpKey(s, manual);
  application.installEventFilter(&helpKey);

  window.ShowBeacon(0);
  window.show();
  return QApplication::exec();
}
