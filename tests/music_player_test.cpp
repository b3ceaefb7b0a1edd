// The music player: the song rotation, the music switch, Sound Off, the theme
// commands and the MIDI error, driven by calling the timer's tick directly.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MusicPlayer.h"
#include "SampledSequencer.h"
#include "fakes/LocalFileStore.h"
#include "fakes/RecordingMessageBoxes.h"

namespace tikirama {
namespace {

// Timers that only remember whether they run; the tests tick them by hand.
class ManualTimer : public Timer {
 public:
  // The interval is dropped, because no time passes in these tests; the player's own interval is
  // read through MusicTimerInterval.
  void Start(int) override { active_ = true; }
  void Stop() override { active_ = false; }
  bool Active() const override { return active_; }

 private:
  bool active_ = false;
};

class ManualTimers : public TimerFactory {
 public:
  // The callback is dropped too, so nothing ever fires by itself and each step of the player has
  // to be a call to MusicTimerTick.
  std::unique_ptr<Timer> MakeTimer(std::function<void()>) override { return std::make_unique<ManualTimer>(); }
};

// A synthesizer that is always there and plays nothing.
class QuietSynthesizer : public RenderingSynthesizer {
 public:
  bool Open(std::span<const MidiInstrument>) override { return true; }
  void Send(const MidiMessage&) override {}
  void Render(std::span<std::int16_t> frames) override { std::ranges::fill(frames, std::int16_t{0}); }
  void Reset() override {}
};

// A sequencer that answers as it is told and remembers what it was asked.
class ScriptedSequencer final : public SequencerDevice {
 public:
  // Names the one call that reports failure; the others go on succeeding, so a test can place the
  // error exactly.
  enum class Failing { Nothing, Open, Play, Status };

  // The call is noted before the answer is chosen, so a failed open shows up in calls as well. The
  // names are copied because the span only borrows them from the caller.
  bool Open(const std::string& path, std::span<const std::string> songs) override {
    calls.push_back("open " + path);
    repertoire.assign(songs.begin(), songs.end());
    return failing != Failing::Open;
  }
  bool Play() override {
    calls.push_back("play");
    return failing != Failing::Play;
  }
  std::optional<std::string> StatusMode() override {
    calls.push_back("status mode");
    // No value at all means that the device failed, which the player must tell apart from the mode
    // "stopped" of a song that ended.
    if (failing == Failing::Status) return std::nullopt;
    return mode;
  }
  void CloseAll() override { calls.push_back("close all"); }

  Failing failing = Failing::Nothing;
  std::string mode = "playing";
  std::vector<std::string> calls;
  std::vector<std::string> repertoire;  // as the last Open named it
};

class MusicPlayerTest : public ::testing::Test {
 protected:
  MusicPlayerTest() {
    session.AppDir = "/games/tikirama";
    session.MidiBaseName = "TIKIR00";
    // Counts how often the player reports that it switched the music off, which some tests expect
    // and others rule out.
    player.SwitchedOff = [this] { ++switchedOffCalls; };
  }

  GameSession session;
  ScriptedSequencer device;
  fakes::RecordingMessageBoxes messages;
  ManualTimers timers;
  // The player is built from the members above it, so it has to be declared after them.
  MusicPlayer player{session, device, messages, timers};
  int switchedOffCalls = 0;
};

TEST_F(MusicPlayerTest, TimerStartsDisabledAtFiveSeconds) {
  EXPECT_FALSE(player.MusicTimerActive());
  EXPECT_EQ(player.MusicTimerInterval(), 5000);
  EXPECT_FALSE(player.MidiOpen());
}

TEST_F(MusicPlayerTest, SwitchingOnPlaysTheFirstSongAfterAShortDelay) {
  player.SwitchOn();
  EXPECT_TRUE(player.MusicTimerActive());
  // Switching on only sets the timer, with a short first interval; the song is opened by the tick
  // and not by SwitchOn.
  EXPECT_EQ(player.MusicTimerInterval(), 100);
  EXPECT_TRUE(device.calls.empty());

  player.MusicTimerTick();
  EXPECT_EQ(player.MusicTimerInterval(), 5000);
  // The whole list is compared, so the order counts: the first tick opens, plays and already asks
  // for the status.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"open /games/tikirama/TIKIR00.MID", "play", "status mode"}));
  EXPECT_TRUE(player.MidiOpen());
  std::vector<std::string> everySong;
  // Three themes of three songs: the first digit is the theme and the second the song within it.
  // Open receives all nine and not just the current theme's, in this order.
  for (const char* name : {"00", "01", "02", "10", "11", "12", "20", "21", "22"})
    everySong.push_back(std::string("/games/tikirama/TIKIR") + name + ".MID");
  EXPECT_EQ(device.repertoire, everySong) << "a game may change theme while the music plays";

  device.calls.clear();
  player.MusicTimerTick();
  EXPECT_EQ(device.calls, (std::vector<std::string>{"status mode"})) << "a playing song is only watched";
}

// SwitchOn itself looks at the session's sound setting, so callers need not check it first.
TEST_F(MusicPlayerTest, SwitchingOnWithSoundOffLeavesTheTimerDisabled) {
  session.SoundOn = false;
  player.SwitchOn();
  EXPECT_FALSE(player.MusicTimerActive());
}

TEST_F(MusicPlayerTest, EndedSongMovesOnToTheThemesNextSong) {
  struct Case {
    std::string playing;
    std::string next;
  };
  // Only the last digit moves on, and after 2 it returns to 0, so TIKIR22 leads to TIKIR20 and the
  // theme stays the same.
  const Case cases[] = {{"TIKIR00", "TIKIR01"}, {"TIKIR01", "TIKIR02"}, {"TIKIR02", "TIKIR00"}, {"TIKIR22", "TIKIR20"}};
  for (const auto& c : cases) {
    session.MidiBaseName = c.playing;
    player.SwitchOn();
    player.MusicTimerTick();  // opens the song
    device.mode = "stopped";
    device.calls.clear();
    // The tick that finds the song ended closes it and sets the next name, but opens nothing; that
    // waits for another tick.
    player.MusicTimerTick();
    EXPECT_EQ(session.MidiBaseName, c.next) << c.playing;
    EXPECT_FALSE(player.MidiOpen());
    EXPECT_EQ(device.calls, (std::vector<std::string>{"status mode", "close all"})) << c.playing;

    // The tick that opens a song also asks for its status, so the device has to answer like a
    // running song again.
    device.mode = "playing";
    device.calls.clear();
    player.MusicTimerTick();
    ASSERT_FALSE(device.calls.empty());
    EXPECT_EQ(device.calls.front(), "open /games/tikirama/" + c.next + ".MID");
    EXPECT_TRUE(player.MidiOpen());
    EXPECT_TRUE(player.MusicTimerActive());
    // The player is shared by all cases, so it is switched off to let the next case begin with no
    // song open.
    player.SwitchOff();
  }
}

TEST_F(MusicPlayerTest, EveryDeviceFailureSwitchesTheMusicOffWithTheMidiError) {
  const ScriptedSequencer::Failing failures[] = {ScriptedSequencer::Failing::Open, ScriptedSequencer::Failing::Play,
                                                 ScriptedSequencer::Failing::Status};
  for (const auto failing : failures) {
    // Player, device and message boxes are shared by the three failures, so the counts are cleared
    // each time to expect exactly one box and one report. The calls may pile up, since only the
    // last is looked at.
    messages.shown.clear();
    switchedOffCalls = 0;
    session.MidiBaseName = "TIKIR12";
    device.failing = failing;
    player.SwitchOn();
    player.MusicTimerTick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "MIDI Error");
    // The session holds the name in upper case, while the message shows it in lower case with the
    // ending added.
    EXPECT_EQ(messages.shown[0].text,
              "There has been an error playing a MIDI file (tikir12.mid).  Either the MIDI file could not be found or "
              "your system is not configured to play MIDI files.  Music has been switched off.");
    EXPECT_EQ(switchedOffCalls, 1);
    EXPECT_FALSE(player.MusicTimerActive());
    EXPECT_FALSE(player.MidiOpen());
    // Even a failed open is followed by a close, so nothing stays open on the device whichever
    // call failed.
    EXPECT_EQ(device.calls.back(), "close all");
    EXPECT_EQ(session.MidiBaseName, "TIKIR12") << "a failed song is not skipped";
  }
}

TEST_F(MusicPlayerTest, NoSecondErrorBoxWhileTheFirstIsShown) {
  // The box waits for the player; the timer must not tick meanwhile.
  class TimerWatchingBoxes final : public MessageBoxes {
   public:
    // The boxes must exist before the player that is built with them, yet have to ask that player.
    // A reference to the pointer solves this: the pointer is filled in once the player exists.
    explicit TimerWatchingBoxes(const MusicPlayer*& player) : player_(player) {}
    void Warn(const std::string&, const std::string&) override { timerRanDuringBox = player_->MusicTimerActive(); }
    // It starts as true, so the test also fails if no box is shown at all.
    bool timerRanDuringBox = true;

   private:
    const MusicPlayer*& player_;
  };
  const MusicPlayer* watched = nullptr;
  TimerWatchingBoxes boxes(watched);
  MusicPlayer failing(session, device, boxes, timers);
  // This has to be set before the tick, because Warn follows the pointer.
  watched = &failing;
  device.failing = ScriptedSequencer::Failing::Open;
  failing.SwitchOn();
  failing.MusicTimerTick();
  EXPECT_FALSE(boxes.timerRanDuringBox);
}

TEST_F(MusicPlayerTest, MissingSongFileShowsTheErrorWithTheRealSequencer) {
  const auto folder = std::filesystem::temp_directory_path() / "tikirama-music-empty";
  std::filesystem::create_directories(folder);
  session.AppDir = folder.string();
  session.MidiBaseName = "TIKIR21";
  // This synthesizer opens without a SoundFont, so the error can only come from the missing song
  // file and the test needs no bank.
  QuietSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  MusicPlayer real(session, sequencer, messages, timers);
  // The fixture set its callback on its own player, so this second one needs one too.
  real.SwitchedOff = [this] { ++switchedOffCalls; };
  real.SwitchOn();
  real.MusicTimerTick();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "MIDI Error");
  EXPECT_NE(messages.shown[0].text.find("(tikir21.mid).  Either"), std::string::npos);
  EXPECT_EQ(switchedOffCalls, 1);
  EXPECT_FALSE(real.MusicTimerActive());
  EXPECT_FALSE(real.MidiOpen());
}

TEST_F(MusicPlayerTest, EmptySongNameIsAnError) {
  session.MidiBaseName.clear();
  player.SwitchOn();
  player.MusicTimerTick();
  ASSERT_EQ(messages.shown.size(), 1u);
  // With no name, only the added ending is left between the brackets.
  EXPECT_NE(messages.shown[0].text.find("file (.mid)."), std::string::npos);
  EXPECT_EQ(device.calls, (std::vector<std::string>{"close all"})) << "no file is opened without a name";
  EXPECT_EQ(switchedOffCalls, 1);
}

TEST_F(MusicPlayerTest, SwitchingOffClosesTheSongAndStopsTheTimer) {
  player.SwitchOn();
  player.MusicTimerTick();
  device.calls.clear();
  player.SwitchOff();
  EXPECT_FALSE(player.MusicTimerActive());
  EXPECT_FALSE(player.MidiOpen());
  EXPECT_EQ(device.calls, (std::vector<std::string>{"close all"}));
  EXPECT_EQ(switchedOffCalls, 0) << "the menu switched the music off itself";
}

TEST_F(MusicPlayerTest, SoundOffStopsAPlayingSong) {
  player.SwitchOn();
  player.MusicTimerTick();
  device.calls.clear();
  // Unlike SwitchOff, this is reached through the sound setting, but the effect on song and timer
  // is the same.
  player.SoundOff();
  EXPECT_FALSE(player.MusicTimerActive());
  EXPECT_FALSE(player.MidiOpen());
  EXPECT_EQ(device.calls, (std::vector<std::string>{"close all"}));
}

TEST_F(MusicPlayerTest, SoundOffBetweenTwoSongsKeepsTheNextOneFromStarting) {
  player.SwitchOn();
  player.MusicTimerTick();
  device.mode = "stopped";
  player.MusicTimerTick();  // the song has ended; the next one would open at the next tick
  ASSERT_FALSE(player.MidiOpen());
  // No song is open at this point, so SoundOff must stop the timer even when there is nothing to
  // close.
  player.SoundOff();
  EXPECT_FALSE(player.MusicTimerActive());
}

TEST_F(MusicPlayerTest, NewGameClosesTheSongAndTheNextTickPlaysTheNewTheme) {
  player.SwitchOn();
  player.MusicTimerTick();
  device.calls.clear();
  // CloseMusic leaves the timer running, unlike SwitchOff and SoundOff. The next tick finds no
  // open song and opens whatever name the session holds by then.
  player.CloseMusic();
  EXPECT_FALSE(player.MidiOpen());
  EXPECT_EQ(device.calls, (std::vector<std::string>{"close all"}));
  EXPECT_TRUE(player.MusicTimerActive());

  session.MidiBaseName = "TIKIR20";  // as NewGame(2) sets it
  device.calls.clear();
  player.MusicTimerTick();
  ASSERT_FALSE(device.calls.empty());
  EXPECT_EQ(device.calls.front(), "open /games/tikirama/TIKIR20.MID");
}

// With no song open neither call may reach the device, so the list stays empty without even a
// "close all".
TEST_F(MusicPlayerTest, CloseMusicWithoutAnOpenSongLeavesTheDeviceAlone) {
  player.CloseMusic();
  player.SoundOff();
  EXPECT_TRUE(device.calls.empty());
}

TEST_F(MusicPlayerTest, ShutdownClosesEverything) {
  player.SwitchOn();
  player.MusicTimerTick();
  device.calls.clear();
  // Shutdown must both close the song and stop the timer, since a later tick would open a song
  // again.
  player.Shutdown();
  EXPECT_FALSE(player.MusicTimerActive());
  EXPECT_FALSE(player.MidiOpen());
  EXPECT_EQ(device.calls, (std::vector<std::string>{"close all"}));
}

}  // namespace
}  // namespace tikirama
