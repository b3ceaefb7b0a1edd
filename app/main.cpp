// Tikirama Slots: the start-up. It finds the program's folder, sets the
// session's defaults, makes the picture holder with green digits and the
// outside world the rules play with, loads the main window, hands the menu
// commands of the other windows their handlers and runs the machine until
// the player closes it.
#include <QApplication>
#include <memory>
#include <optional>

#include "About.h"
#include "BannerTextCommand.h"
#include "Catalog.h"
#include "Graphics.h"
#include "HelpKey.h"
#include "HelpViewer.h"
#include "DiskFileStore.h"
#include "LoadSaveCommand.h"
#include "FluidSynthesizer.h"
#include "MusicPlayer.h"
#include "SavedGames.h"
#include "SlotsSavedGameMenus.h"
#include "QtSoundMenu.h"
#include "QtSoundOutput.h"
#include "QtTimers.h"
#include "SampledSequencer.h"
#include "QtClock.h"
#include "QtMessageBoxes.h"
#include "RandomSource.h"
#include "Slots.h"
#include "SoundSystem.h"
#include "StartUp.h"

int main(int argc, char* argv[]) {
  using namespace tikirama;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tikirama Slots"));

  GameSession session = StartUpSession(ProgramFolder(QCoreApplication::applicationDirPath().toStdString()));
  Graphics graphics;  // the small digits start green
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

  Slots window(std::move(session), graphics, {makeSounds, clock, messages, *random});
  mainWindow = &window;
  messages.SetOwner(&window);
  soundMenu.Fill(*window.SoundMenu(), sound->Menu());

  MusicPlayer music(window.Session(), sequencer, messages, timers);
  sound->SetMusicSwitch(&music);
  sound->SetMusicSource(&sequencer);
  window.Closing = [&sound] { sound->Shutdown(); };
  window.CloseDuringPlay = [&clock] { clock.MachineClosing(); };

  GameSession& s = window.Session();
  QObject::connect(&window, &Slots::BannerTextChosen, &window, [&] { mnuBannerText_Click(s, &window, messages); });
  QObject::connect(&window, &Slots::AboutChosen, &window, [&] { mnuAbout_Click(s, window.windowIcon(), &window); });
  QObject::connect(&window, &Slots::ManualChosen, &window, [&] { OpenManual(s, &window); });
  QObject::connect(&window, &Slots::CatalogChosen, &window, [&] { ShowCatalog(s, &window); });

  SlotsSavedGameMenus savedGameMenus(window);
  DiskFileStore saveFiles;
  SavedGames savedGames(s, savedGameMenus, messages, saveFiles);
  QObject::connect(&window, &Slots::LoadSaveChosen, &window,
                   [&](int index) { mnuLoadSave_Click(savedGames, &window, index); });

  HelpKey helpKey(s);
  application.installEventFilter(&helpKey);

  window.ShowBeacon(0);
  window.show();
  return QApplication::exec();
}
