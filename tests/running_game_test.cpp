// The running game as a front end meets it: the primitives go in, Start puts
// the machine on the host, every menu command of another part of the
// program reaches the front end's dialogs, and closing shuts the sound down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunningGame.h"
#include "fakes/TemporaryFolder.h"
#include "window_test_support.h"

namespace tikirama {
namespace {

using windowtest::FakeHost;

// The front end's dialogs, noting which was shown.
class RecordingViews final : public LoadSaveView,
                             public BannerTextView,
                             public AboutView,
                             public CatalogView,
                             public ManualView,
                             public PlayHistoryView {
 public:
  // Each dialog notes its name and returns at once, so a command that opens one finishes without
  // user input. One shared list keeps the order across all of them.
  void RunLoadSave(LoadSaveModel&) override { shown.push_back("load/save"); }
  void RunBannerText(BannerTextModel&) override { shown.push_back("banner text"); }
  void RunAbout(AboutModel&) override { shown.push_back("about"); }
  void RunCatalog(const CatalogModel&) override { shown.push_back("catalog"); }
  // The path is part of the note, so a test also sees which help file was asked for.
  void ShowManual(const std::string& helpFilePath) override { shown.push_back("manual " + helpFilePath); }
  void RunPlayHistory(const DialogLayout&) override { shown.push_back("play history"); }
  std::vector<std::string> shown;
};

// Accepts everything and renders nothing. It is not a RenderingSynthesizer, so it has no samples
// to give to a mix.
class SilentDevice final : public MidiSynthesizer {
 public:
  bool Open(std::span<const MidiInstrument>) override { return true; }
  void Send(const MidiMessage&) override {}
  void Reset() override {}
};

// The primitives of a front end, as fakes.
struct FrontEndFakes {
  // Lends out the fakes by reference or pointer, so this object must outlive each game built from
  // the result; the tests declare it first for that reason. It can be called again for a second
  // game. An empty save folder leaves the session's SaveDir empty.
  FrontEnd Parts(std::string saveFolder = {}) {
    return {
        .gameFolder = TIKIRAMA_TEST_APP_DIR,
        .saveFolder = std::move(saveFolder),
        .builtInArt = art::BuiltInArt(),
        .clock = clock,
        .timers = timers,
        .text = testing::FrontEndText(),
        .messages = messages,
        .files = files,
        .dialogs = {views, views, views, views, views},
        .soundOutput = nullptr,
        .music = &synthesizer,
        .random = random.get(),
        .playHistory = &views,
    };
  }

  fakes::VirtualClock clock;
  fakes::VirtualTimers timers;
  windowtest::RecordedMessages messages;
  fakes::LocalFileStore files;
  RecordingViews views;
  SilentDevice synthesizer;
  // Owned here; the front end gets only the bare pointer.
  std::unique_ptr<RandomSource> random = MakeSeededRandom(7);
  // Not among the parts: a test hands it to Start itself.
  FakeHost host;
};

TEST(RunningGame, StartPutsTheLoadedMachineOnItsHost) {
  FrontEndFakes f;
  RunningGame game(f.Parts());
  EXPECT_TRUE(f.host.presented.empty());  // nothing is shown before the start
  game.Start(f.host);
  EXPECT_EQ(f.host.caption, "Tropical Tikirama 95");
  EXPECT_FALSE(f.host.presented.empty());
  // The menu bar heard every mark, the Sound menu's among them.
  bool soundOn = false;
  // The changes are gathered with |= because the mark may turn up anywhere in the list.
  for (const auto& change : f.host.checkChanges) soundOn |= change.id == MenuId{MenuItem::SoundSwitch, 0} && change.on;
  EXPECT_TRUE(soundOn);
  EXPECT_EQ(game.TheMachine().Session().AppDir, ProgramFolder(TIKIRAMA_TEST_APP_DIR));
  EXPECT_TRUE(f.messages.titles.empty());
}

TEST(RunningGame, HelpAndOptionsCommandsShowTheFrontEndsDialogs) {
  fakes::TemporaryFolder saves;
  FrontEndFakes f;
  RunningGame game(f.Parts(saves.Path()));
  game.Start(f.host);
  Machine& machine = game.TheMachine();
  // Built from the session's own folder, so the expected path follows the program folder the game
  // has settled on.
  const std::string manual = "manual " + AppFile(machine.Session(), "TIKIRAMA.HLP");
  machine.Choose({MenuItem::About, 0});
  machine.Choose({MenuItem::Catalog, 0});
  machine.Choose({MenuItem::PlayHistory, 0});
  machine.Choose({MenuItem::Manual, 0});
  machine.Choose({MenuItem::BannerText, 0});
  machine.Choose({MenuItem::LoadSave, 1});
  // F1 opens the manual from the machine's window and from another one, and OpenManual does so
  // without a key. With the menu command that makes four manual entries in the list below.
  EXPECT_TRUE(machine.KeyDown(KeyF1));
  EXPECT_TRUE(machine.KeyDownInOtherWindow(KeyF1));
  game.OpenManual();
  EXPECT_EQ(f.views.shown, (std::vector<std::string>{"about", "catalog", "play history", manual, "banner text", "load/save", manual,
                                                     manual, manual}));
  EXPECT_TRUE(f.messages.titles.empty());
}

TEST(RunningGame, ASaveFolderOfItsOwnIsNamedInTheAboutText) {
  FrontEndFakes f;
  const std::string saves = "/home/ann/.local/share/tikirama";
  RunningGame apart(f.Parts(saves));
  EXPECT_EQ(apart.TheMachine().Session().SaveDir, saves);
  EXPECT_TRUE(apart.TheMachine().Session().AboutText.ends_with("\r\n\r\nYour saved games are kept in " + saves + "."));
  // Built without a save folder, as the counterpart: the sentence must be missing altogether, not
  // end in an empty path. Neither game needs Start, since the session is filled in on
  // construction.
  RunningGame beside(f.Parts());
  EXPECT_EQ(beside.TheMachine().Session().SaveDir, "");
  EXPECT_EQ(beside.TheMachine().Session().AboutText.find("saved games are kept"), std::string::npos);
}

TEST(RunningGame, TheSoundMenuReachesTheSoundsAndQuitShutsThemDown) {
  FrontEndFakes f;
  RunningGame game(f.Parts());
  game.Start(f.host);
  Machine& machine = game.TheMachine();
  // Index 1 is the entry that turns sound off; index 0 is the one found switched on after the
  // start.
  machine.Choose({MenuItem::SoundSwitch, 1});
  EXPECT_FALSE(machine.Session().SoundOn);
  EXPECT_TRUE(machine.Marks().Checked({MenuItem::SoundSwitch, 1}));
  // Switching sound off only silences the game. The output stays open until Quit closes it.
  EXPECT_NE(game.Sound().Output(), OutputKind::Closed);
  machine.Choose({MenuItem::Quit, 0});
  EXPECT_EQ(game.Sound().Output(), OutputKind::Closed);
  EXPECT_EQ(f.host.programEnds, 1);
}

// A synthesizer that renders in the mix, at a constant level, and an output
// that keeps the stream so the test can pull it.
class HummingSynthesizer final : public RenderingSynthesizer {
 public:
  bool Open(std::span<const MidiInstrument>) override { return true; }
  void Send(const MidiMessage&) override {}
  void Reset() override {}
  // A constant level makes the mixed result predictable whichever sample is looked at.
  void Render(std::span<std::int16_t> frames) override { std::ranges::fill(frames, std::int16_t{1000}); }
};
class KeptStreamOutput final : public SoundOutput {
 public:
  // Takes the test's own pointer by reference, so the test sees the stream although the game owns
  // this output.
  explicit KeptStreamOutput(SoundStream*& kept) : kept_(kept) {}
  // Stores the stream and reports success in one step: the address of a reference is not null, so
  // the result is true.
  bool Open(SoundStream& stream) override { return (kept_ = &stream) != nullptr; }
  void Resume() override {}
  void Close() override { kept_ = nullptr; }

 private:
  // The pointer must outlive this output, as Close writes to it; the test therefore declares it
  // before the game.
  SoundStream*& kept_;
};

TEST(RunningGame, ARenderingSynthesizerIsHeardInTheMixOnceMusicIsOn) {
  FrontEndFakes f;
  HummingSynthesizer synthesizer;
  SoundStream* stream = nullptr;
  FrontEnd parts = f.Parts();
  parts.music = &synthesizer;
  parts.soundOutput = std::make_unique<KeptStreamOutput>(stream);
  RunningGame game(std::move(parts));
  game.Start(f.host);
  // Start must already have opened the output, before music is chosen.
  ASSERT_NE(stream, nullptr);
  game.TheMachine().Choose({MenuItem::Music, 0});
  // Music waits for its start delay, and virtual time moves only when the test advances it.
  f.timers.Advance(MusicPlayer::StartDelay);
  // Room for 64 frames, with one sample for each channel.
  std::vector<std::int16_t> block(64 * MixChannels);
  stream->Fill(block);
  // Exactly 1000 means the music went through the mix at full level with nothing added to it.
  EXPECT_EQ(block.back(), 1000);
  EXPECT_TRUE(f.messages.titles.empty());
}

}  // namespace
}  // namespace tikirama
