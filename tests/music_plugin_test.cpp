// The game's music synthesizer loaded from its plugin: FluidSynth stays out
// of the process until the player switches the music on, then the songs
// play through it; without the plugin the player hears nothing, is told so
// and the music is switched off.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "LazySynthesizer.h"
#include "MusicPlayer.h"
#include "SampledSequencer.h"
#include "fakes/LocalFileStore.h"
#include "fakes/RecordingMessageBoxes.h"
#include "fakes/TemporaryFolder.h"
#include "fakes/VirtualTimers.h"

namespace tikirama {
namespace {

bool FluidSynthLoaded() {
  void* handle = dlopen("libfluidsynth.so.3", RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// The game's music as main makes it, with the synthesizer's plugin looked
// for in `pluginFolder`, and one minute of it pulled as the mixer would.
struct MusicRig {
  explicit MusicRig(const std::filesystem::path& pluginFolder) : synthesizer({pluginFolder}, &errors) {
    session.AppDir = TIKIRAMA_BIN_DIR;
    session.MidiBaseName = "TIKIR00";
    player.SwitchedOff = [this] { switchedOff = true; };
  }

  int PeakOfNextSecond() {
    std::vector<std::int16_t> block(1024 * MixChannels);
    int peak = 0;
    for (int pulled = 0; pulled < MixRate; pulled += 1024) {
      sequencer.Render(block);
      for (auto s : block) peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
  }

  std::ostringstream errors;
  LazySynthesizer synthesizer;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer{synthesizer, files};
  GameSession session;
  fakes::RecordingMessageBoxes messages;
  fakes::VirtualTimers timers;
  MusicPlayer player{session, sequencer, messages, timers};
  bool switchedOff = false;
};

TEST(MusicPlugin, FluidSynthIsLoadedOnlyOnceMusicIsSwitchedOnAndThenPlays) {
  MusicRig rig(TIKIRAMA_BIN_DIR);
  rig.timers.Advance(10'000);
  EXPECT_FALSE(FluidSynthLoaded()) << "before the music is switched on";

  rig.player.SwitchOn();
  rig.timers.Advance(MusicPlayer::StartDelay);
  EXPECT_TRUE(FluidSynthLoaded());
  EXPECT_EQ(rig.sequencer.StatusMode(), "playing");
  EXPECT_GT(rig.PeakOfNextSecond(), 1000);
  EXPECT_TRUE(rig.messages.shown.empty());
  EXPECT_EQ(rig.errors.str(), "");
}

TEST(MusicPlugin, WithoutThePluginTheMusicSaysSoAndSwitchesOff) {
  const fakes::TemporaryFolder empty;
  MusicRig rig(empty.Path());
  rig.player.SwitchOn();
  rig.timers.Advance(MusicPlayer::StartDelay);
  ASSERT_EQ(rig.messages.shown.size(), 1u);
  EXPECT_EQ(rig.messages.shown[0].title, MidiErrorTitle);
  EXPECT_TRUE(rig.switchedOff);
  EXPECT_EQ(rig.errors.str(), "Tikirama Slots cannot load its music synthesizer: no libtikirama-fluidsynth.so in " +
                                  std::filesystem::path(empty.Path()).lexically_normal().string() + "\n");
  EXPECT_EQ(rig.PeakOfNextSecond(), 0);

  // Switched on again, the music fails the same way, and the game goes on.
  rig.player.SwitchOn();
  rig.timers.Advance(MusicPlayer::StartDelay);
  EXPECT_EQ(rig.messages.shown.size(), 2u);
  EXPECT_FALSE(FluidSynthLoaded());
}

}  // namespace
}  // namespace tikirama
