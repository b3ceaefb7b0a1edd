// The game's sound output loaded from its plugin: without the plugin, with
// a broken one, or with no sound server to play on, the game goes on with
// its mix read at the real rate by a silent output, and a plugin that does
// not load says why in one line.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "LazySoundOutput.h"
#include "SampleSource.h"
#include "fakes/TemporaryFolder.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A stream that is always playing, counting the frames it is asked for.
struct CountingStream : SoundStream {
  Pull Fill(std::span<std::int16_t> interleaved) override {
    frames += static_cast<int>(interleaved.size() / MixChannels);
    return Pull::More;
  }
  bool Idle() const override { return false; }
  std::atomic<int> frames{0};
};

struct Outcome {
  bool onDevice = true;
  std::string errors;
  int framesInHalfASecond = 0;
};

Outcome PlayHalfASecond(const fs::path& pluginFolder) {
  Outcome outcome;
  std::ostringstream errors;
  CountingStream stream;
  LazySoundOutput output({pluginFolder}, &errors);
  EXPECT_TRUE(output.Open(stream));
  outcome.onDevice = output.OnDevice();
  std::this_thread::sleep_for(500ms);
  output.Close();
  outcome.errors = errors.str();
  outcome.framesInHalfASecond = stream.frames;
  return outcome;
}

constexpr const char* Plugin = "libtikirama-pulseaudio.so";

TEST(SoundPlugin, WithoutThePluginTheGameSaysSoAndPlaysOnSilently) {
  const fakes::TemporaryFolder empty;
  const Outcome outcome = PlayHalfASecond(empty.Path());
  EXPECT_FALSE(outcome.onDevice);
  EXPECT_EQ(outcome.errors, "Tikirama Slots cannot load its sound output: no " + std::string(Plugin) + " in " +
                                fs::path(empty.Path()).lexically_normal().string() + "\n");
  EXPECT_GT(outcome.framesInHalfASecond, 0) << "the mix was not read";
}

TEST(SoundPlugin, ABrokenPluginIsNamedInOneLineAndTheGamePlaysOnSilently) {
  const fakes::TemporaryFolder folder;
  std::ofstream(folder.FilePath(Plugin)) << "not a shared object";
  const Outcome outcome = PlayHalfASecond(folder.Path());
  EXPECT_FALSE(outcome.onDevice);
  EXPECT_TRUE(outcome.errors.starts_with("Tikirama Slots cannot load its sound output: " + folder.FilePath(Plugin)))
      << outcome.errors;
  EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << outcome.errors;
  EXPECT_GT(outcome.framesInHalfASecond, 0) << "the mix was not read";
}

TEST(SoundPlugin, WithNoServerToPlayOnThePluginLoadsAndTheGamePlaysOnQuietly) {
  const fakes::TemporaryFolder folder;
  ::setenv("PULSE_SERVER", ("unix:" + folder.FilePath("no-server")).c_str(), 1);
  const Outcome outcome = PlayHalfASecond(TIKIRAMA_BIN_DIR);
  ::unsetenv("PULSE_SERVER");
  EXPECT_FALSE(outcome.onDevice);
  EXPECT_EQ(outcome.errors, "");
  EXPECT_GT(outcome.framesInHalfASecond, 0) << "the mix was not read";
}

}  // namespace
}  // namespace tikirama
