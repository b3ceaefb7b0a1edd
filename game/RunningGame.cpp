/*
 * Joins a front end's primitives into one game and ties the machine, sounds, music, saved games
 * and play history together. The constructor works in member order: the sequencer comes first,
 * then the machine, whose construction calls back into MakeSounds, then what reads the machine's
 * session. Its body links the finished parts and hands the machine its commands. Start must follow
 * once a host exists, and the destructor unloads the machine while the other members are still
 * alive.
 */
#include "RunningGame.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "BannerTextCommand.h"
#include "ClockedSequencer.h"
#include "HelpMenuCommands.h"
#include "LoadSaveCommand.h"
#include "SampledSequencer.h"
#include "StartUp.h"

namespace tikirama {

namespace {

GameSession SessionFor(const FrontEnd& frontEnd) {
  GameSession session = StartUpSession(ProgramFolder(frontEnd.gameFolder));
  session.FolderSeparator = frontEnd.folderSeparator;
  // An empty save folder leaves the session's saves where StartUpSession put them.
  if (!frontEnd.saveFolder.empty()) KeepSavesIn(session, frontEnd.saveFolder);
  return session;
}

// Gives the front end's source if it has one; otherwise fills own with a new one and refers to
// that. The owner must therefore be constructed before this call and outlive the reference, which
// is why ownRandom_ is declared before random_.
RandomSource& RandomOf(const FrontEnd& frontEnd, std::unique_ptr<RandomSource>& own) {
  if (frontEnd.random) return *frontEnd.random;
  own = MakeClockSeededRandom();
  return *own;
}

WallClock& WallClockOf(const FrontEnd& frontEnd, std::unique_ptr<WallClock>& own) {
  if (frontEnd.wallClock) return *frontEnd.wallClock;
  own = MakeLocalWallClock();
  return *own;
}

}  // namespace

RunningGame::RunningGame(FrontEnd frontEnd)
    : frontEnd_(std::move(frontEnd)),
      random_(RandomOf(frontEnd_, ownRandom_)),
      graphics_(frontEnd_.builtInArt),  // the small digits start green
      sequencer_(std::visit(
          [this](auto* synthesizer) -> std::unique_ptr<SequencerDevice> {
            // Only a synthesizer that renders samples gets a sequencer that can be mixed with the
            // sounds. mixedMusic_ keeps a plain pointer to it while sequencer_ owns it; in the
            // other case it stays null.
            if constexpr (std::is_same_v<decltype(synthesizer), RenderingSynthesizer*>) {
              auto sampled = std::make_unique<SampledSequencer>(*synthesizer, frontEnd_.files);
              mixedMusic_ = sampled.get();
              return sampled;
            } else {
              return std::make_unique<ClockedSequencer>(*synthesizer, frontEnd_.files);
            }
          },
          frontEnd_.music)),
      machine_(SessionFor(frontEnd_), graphics_,
               MachineServices{[this](GameSession& session, MenuMarks& marks) -> SoundEffects& {
                                 return MakeSounds(session, marks);
                               },
                               frontEnd_.clock, frontEnd_.messages, random_, frontEnd_.text, frontEnd_.timers,
                               frontEnd_.files}),
      music_(machine_.Session(), *sequencer_, frontEnd_.messages, frontEnd_.timers),
      savedGames_(machine_.Session(), machine_, machine_.Marks(), frontEnd_.messages, frontEnd_.files),
      history_(frontEnd_.files, WallClockOf(frontEnd_, ownWallClock_)) {
  // sound_ already holds a value here, because the machine's construction ran MakeSounds.
  sound_->SetMusicSwitch(&music_);
  if (mixedMusic_) sound_->SetMusicSource(mixedMusic_);

  GameSession& s = machine_.Session();
  FrontEndDialogs& dialogs = frontEnd_.dialogs;
  machine_.Rules().SetPlayRecorder(&history_);
  // The commands capture this object and references into it, so they are valid only as long as it
  // lives at the same address.
  machine_.SetCommands({
      .loadSave = [this, &dialogs](int index) { RunLoadSaveCommand(savedGames_, dialogs.loadSave, index); },
      .bannerText = [this, &s, &dialogs] { ChangeBannerText(s, dialogs.bannerText, frontEnd_.files, frontEnd_.messages); },
      .about = [&s, &dialogs] { ShowAbout(s, dialogs.about); },
      .manual = [this] { OpenManual(); },
      .catalog = [&s, &dialogs] { ShowCatalog(s, dialogs.catalog); },
      .playHistory =
          [this, &s] {
            if (frontEnd_.playHistory) ShowPlayHistory(history_, s, graphics_.ReelBitmap, *frontEnd_.playHistory);
          },
      .sound = [this](MenuId id) { sound_->Menu().Choose(id); },
      .closing = [this] { sound_->Shutdown(); },
  });
}

RunningGame::~RunningGame() { machine_.Unload(); }

// The sounds read the machine's own session and Sound menu marks as they
// play, so the machine asks for them as it is made; they ask the window
// whether it is minimized.
SoundEffects& RunningGame::MakeSounds(GameSession& session, MenuMarks& marks) {
  // The output and the wait are moved out of frontEnd_, so this can run only once. The machine is
  // still being constructed here, so the minimized check may be called only later.
  sound_.emplace(session, frontEnd_.files, random_, [this] { return machine_.Minimized(); }, marks, std::move(frontEnd_.soundOutput),
                 std::move(frontEnd_.soundWait));
  return sound_->Effects();
}

void RunningGame::Start(MachineHost& host) {
  machine_.Load(host);
  machine_.ShowBeacon(0);
}

void RunningGame::OpenManual() { tikirama::OpenManual(machine_.Session(), frontEnd_.dialogs.manual); }

}  // namespace tikirama
