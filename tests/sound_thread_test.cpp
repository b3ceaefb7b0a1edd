// The audio thread and the user-interface thread meet only briefly: while
// the music renders a block on the audio thread (which takes FluidSynth a
// while), every sound and music request from the user-interface thread
// returns at once, and takes effect with the next block.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Mixer.h"
#include "SampledSequencer.h"
#include "SmfWriter.h"
#include "fakes/LocalFileStore.h"
#include "fakes/TemporaryFolder.h"

namespace tikirama {
namespace {

using namespace std::chrono_literals;

constexpr std::int16_t MusicLevel = 300;
constexpr std::int16_t EffectLevel = 2000;

// A synthesizer whose rendering holds the audio thread until the test lets
// it go, as a slow one would.
class BlockingSynthesizer final : public RenderingSynthesizer {
 public:
  bool Open(std::span<const MidiInstrument>) override { return true; }
  void Send(const MidiMessage&) override {}
  void Reset() override {}
  void Render(std::span<std::int16_t> frames) override {
    std::unique_lock lock(mutex_);
    if (holding_) {
      rendering_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !holding_; });
      rendering_ = false;
    }
    std::ranges::fill(frames, MusicLevel);
  }

  void Hold() {
    const std::scoped_lock lock(mutex_);
    holding_ = true;
  }
  // Waits (at most ten seconds, so that a fault fails rather than hangs)
  // until a render is held.
  bool WaitForRender() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [this] { return rendering_; });
  }
  bool Rendering() {
    const std::scoped_lock lock(mutex_);
    return rendering_;
  }
  void Release() {
    {
      const std::scoped_lock lock(mutex_);
      holding_ = false;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  bool rendering_ = false;
};

class SoundThreads : public ::testing::Test {
 protected:
  SoundThreads() {
    SmfFile song;
    song.tracks = {{{{0, {0x90, 60, 100}}}, 48000}};  // one long note
    const auto bytes = WriteSmf(song);
    std::ofstream(songPath_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    mixer_.SetMusicSource(&sequencer_);
  }
  ~SoundThreads() override { mixer_.SetMusicSource(nullptr); }

  std::vector<std::int16_t> Pull() {
    std::vector<std::int16_t> block(256 * MixChannels);
    mixer_.Fill(block);
    return block;
  }
  static std::shared_ptr<const SoundClip> Clip() {
    auto clip = std::make_shared<SoundClip>();
    clip->samples.assign(4096 * MixChannels, EffectLevel);
    clip->length = 93ms;
    return clip;
  }

  fakes::TemporaryFolder dir_{"tikirama-sound-threads"};
  const std::string songPath_ = dir_.FilePath("TIKIR00.MID");
  fakes::LocalFileStore files_;
  BlockingSynthesizer synth_;
  SampledSequencer sequencer_{synth_, files_};
  // Time stands still, so every request starts with the next block.
  Mixer mixer_{[] { return std::chrono::microseconds(0); }};
};

struct Request {
  const char* name;
  std::function<void(Mixer&, SampledSequencer&, const std::string& song)> ask;
};

TEST_F(SoundThreads, EveryRequestReturnsWhileTheMusicRenders) {
  const Request requests[] = {
      {"a sound starts", [](Mixer& mixer, SampledSequencer&, const std::string&) { mixer.Start(Clip()); }},
      {"a sound stops", [](Mixer& mixer, SampledSequencer&, const std::string&) { mixer.Stop(); }},
      {"the output asks whether the mixer rests", [](Mixer& mixer, SampledSequencer&, const std::string&) {
         EXPECT_FALSE(mixer.Idle());
       }},
      {"the player asks how the song stands", [](Mixer&, SampledSequencer& sequencer, const std::string&) {
         EXPECT_EQ(sequencer.StatusMode(), "playing");
       }},
      {"the player closes the song", [](Mixer&, SampledSequencer& sequencer, const std::string&) {
         sequencer.CloseAll();
         EXPECT_FALSE(sequencer.StatusMode().has_value());
       }},
      {"the player opens and starts the next song", [](Mixer&, SampledSequencer& sequencer, const std::string& song) {
         EXPECT_TRUE(sequencer.Open(song));
         EXPECT_TRUE(sequencer.Play());
       }},
  };
  ASSERT_TRUE(sequencer_.Open(songPath_));
  ASSERT_TRUE(sequencer_.Play());
  Pull();

  for (const Request& request : requests) {
    synth_.Hold();
    std::thread audio([this] { Pull(); });
    ASSERT_TRUE(synth_.WaitForRender()) << request.name;
    auto asked = std::async(std::launch::async, [&] { request.ask(mixer_, sequencer_, songPath_); });
    const bool returned = asked.wait_for(10s) == std::future_status::ready;
    EXPECT_TRUE(returned) << request.name << ": the request waited for the render";
    EXPECT_TRUE(synth_.Rendering()) << request.name;
    synth_.Release();
    audio.join();
    asked.get();
  }
}

TEST_F(SoundThreads, RequestsMadeDuringARenderTakeEffectWithTheNextBlock) {
  ASSERT_TRUE(sequencer_.Open(songPath_));
  ASSERT_TRUE(sequencer_.Play());
  synth_.Hold();
  std::thread audio([this] { Pull(); });
  ASSERT_TRUE(synth_.WaitForRender());
  mixer_.Start(Clip());
  sequencer_.CloseAll();
  synth_.Release();
  audio.join();

  // The song fades out over the next blocks while the sound plays over it.
  const auto next = Pull();
  EXPECT_EQ(next.front(), EffectLevel + MusicLevel);
  EXPECT_LT(next.back(), EffectLevel + MusicLevel / 2);
  EXPECT_GE(next.back(), EffectLevel);
  Pull();
  EXPECT_EQ(Pull().front(), EffectLevel) << "the song has faded out";
  EXPECT_FALSE(sequencer_.StatusMode().has_value());
}

}  // namespace
}  // namespace tikirama
