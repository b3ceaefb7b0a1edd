// The mixer, driven as the audio output drives it: by pulling blocks, with
// the time of each request and each pull on a virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Mixer.h"

namespace tikirama {
namespace {

using std::chrono::microseconds;
using namespace std::chrono_literals;

// The time the mixer reads; it moves only when a test moves it.
struct VirtualTime {
  microseconds now{1'000'000};
  // The returned function keeps a pointer to this object, so the object must outlive the mixer and
  // stay where it is. That is why the tests declare the time before the mixer.
  Mixer::Clock Clock() {
    return [this] { return now; };
  }
};

// Every sample has the same value, so the frame where a sound starts, ends or is cut off shows up
// as a change of value. The frame count is widened to 64 bits before the multiplication, which
// keeps long clips from overflowing the length.
std::shared_ptr<const SoundClip> Constant(std::int16_t value, std::size_t frames) {
  auto clip = std::make_shared<SoundClip>();
  clip->samples.assign(frames * MixChannels, value);
  clip->length = std::chrono::microseconds(static_cast<std::int64_t>(frames) * 1'000'000 / MixRate);
  return clip;
}

std::vector<std::int16_t> Pull(Mixer& mixer, std::size_t frames) {
  std::vector<std::int16_t> block(frames * MixChannels, 12345);  // not silence, to see it overwritten
  mixer.Fill(block);
  return block;
}

std::vector<std::int16_t> Filled(std::size_t frames, std::int16_t value) {
  return std::vector<std::int16_t>(frames * MixChannels, value);
}

// Plays a fixed sample value, as a stand-in for the music synthesizer.
class SteadyMusic : public SampleSource {
 public:
  explicit SteadyMusic(std::int16_t value) : value_(value) {}
  // The block is filled with the value even when `sounding` is false. Whether the music counts as
  // playing is told by the return value alone, not by the samples.
  bool Render(std::span<std::int16_t> frames) override {
    std::fill(frames.begin(), frames.end(), value_);
    ++blocks;
    return sounding;
  }
  bool sounding = true;
  int blocks = 0;

 private:
  std::int16_t value_;
};

TEST(Mixer, IsSilentWhenNothingPlays) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  EXPECT_EQ(Pull(mixer, 64), Filled(64, 0));
}

TEST(Mixer, ANewSoundCutsOffTheOldOneAtOnceAndForGood) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  mixer.Start(Constant(1000, 500));
  EXPECT_EQ(Pull(mixer, 100), Filled(100, 1000));
  // 400 frames of the first sound are still unplayed here. A mixer that merely paused it would go
  // on with them in the last pull.
  mixer.Start(Constant(-2000, 50));
  EXPECT_EQ(Pull(mixer, 50), Filled(50, -2000));
  // The first sound does not come back after the second has ended.
  EXPECT_EQ(Pull(mixer, 100), Filled(100, 0));
}

TEST(Mixer, StopCutsOffTheSound) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  mixer.Start(Constant(1000, 500));
  // No block has been pulled yet, so a sound started and stopped before the first pull must not be
  // heard at all.
  mixer.Stop();
  EXPECT_EQ(Pull(mixer, 10), Filled(10, 0));
}

TEST(Mixer, ASoundEndsWithItsLastFrameAndSilenceFollows) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  mixer.Start(Constant(700, 150));
  EXPECT_EQ(Pull(mixer, 100), Filled(100, 700));
  auto expected = Filled(100, 0);
  // The first pull used 100 of the 150 frames, which leaves 50 for the front of this block.
  std::fill_n(expected.begin(), 50 * MixChannels, std::int16_t{700});
  EXPECT_EQ(Pull(mixer, 100), expected);
}

TEST(Mixer, AddsMusicToTheEffectWithSaturation) {
  // 30000 + 10000 is 40000 and is held at 32767, and -40000 is held at -32768. Wrapping round
  // instead would flip the sign.
  const struct {
    std::int16_t music, effect, mixed;
  } cases[] = {{1000, 2000, 3000}, {30000, 10000, 32767}, {-30000, -10000, -32768}, {-5000, 5000, 0}};
  for (const auto& c : cases) {
    VirtualTime time;
  Mixer mixer(time.Clock());
    SteadyMusic music(c.music);
    mixer.SetMusicSource(&music);
    mixer.Start(Constant(c.effect, 10));
    EXPECT_EQ(Pull(mixer, 10), Filled(10, c.mixed)) << c.music << " + " << c.effect;
    EXPECT_EQ(Pull(mixer, 10), Filled(10, c.music)) << "music alone after the effect";
  }
}

TEST(Mixer, AMusicSourceTakenOutIsNoLongerCalled) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  SteadyMusic music(100);
  mixer.SetMusicSource(&music);
  Pull(mixer, 10);
  mixer.SetMusicSource(nullptr);
  EXPECT_EQ(Pull(mixer, 10), Filled(10, 0));
  // The one call came from the pull before the source was taken out.
  EXPECT_EQ(music.blocks, 1);
}

TEST(Mixer, AHalfFrameAtTheEndOfABlockIsSilence) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  mixer.Start(Constant(-3, 4));
  // Fifteen samples make seven stereo frames and one sample over. The clip's four frames give the
  // eight values of -3, three silent frames give six zeros, and the odd sample must be cleared
  // too, not left at 99.
  std::vector<std::int16_t> block(15, 99);
  mixer.Fill(block);
  EXPECT_EQ(block, (std::vector<std::int16_t>{-3, -3, -3, -3, -3, -3, -3, -3, 0, 0, 0, 0, 0, 0, 0}));
}


// Counts how often the mixer wakes it.
class CountingOutput : public SoundOutput {
 public:
  bool Open(SoundStream&) override { return true; }
  void Resume() override { ++resumes; }
  void Close() override {}
  int resumes = 0;
};

constexpr std::size_t BlockFrames = MixRate / 50;  // 20 ms, as the Qt sink takes them

// Multiplies before dividing so that parts of a millisecond still count, and rounds down. The
// blocks are compared sample by sample, so the mixer has to arrive at the same frame.
std::size_t FramesOf(microseconds span) { return static_cast<std::size_t>(span.count() * MixRate / 1'000'000); }

// A block of `frames` silent frames with `value` from frame `from` to frame
// `to` or the block's end.
std::vector<std::int16_t> SoundingBetween(std::size_t frames, std::size_t from, std::size_t to, std::int16_t value) {
  auto block = Filled(frames, 0);
  // A sound that starts 19.9 ms into a 20 ms block runs past its end, and the fill must stop
  // there.
  to = std::min(to, frames);
  std::fill(block.begin() + static_cast<std::ptrdiff_t>(from * MixChannels),
            block.begin() + static_cast<std::ptrdiff_t>(to * MixChannels), value);
  return block;
}

// Pulls silent blocks, 20 ms apart, until the mixer lets the output rest.
int PullUntilRest(Mixer& mixer, VirtualTime& time) {
  std::vector<std::int16_t> block(BlockFrames * MixChannels);
  // The result includes the pull that asked for the pause. The limit turns a mixer that never
  // rests into a -1, which fails the callers' checks, instead of an endless loop.
  for (int pulls = 1; pulls < 1000; ++pulls) {
    time.now += 20ms;
    // `Pull` is also the name of the helper function above. Before `::` only types and namespaces
    // are looked up, so this still finds the result type.
    if (mixer.Fill(block) == Pull::Pause) return pulls;
  }
  return -1;
}

TEST(MixerTiming, ARequestStartsAsFarIntoTheNextBlockAsItCameAfterThePull) {
  for (const auto delay : {0us, 7000us, 13500us, 19900us}) {
    VirtualTime time;
    Mixer mixer(time.Clock());
    // This pull sets the moment from which the delay of the next request is measured.
    Pull(mixer, BlockFrames);
    time.now += delay;
    mixer.Start(Constant(1000, 100));
    // Brings the clock to exactly 20 ms after the first pull. A request 7 ms after that pull is
    // thus heard 7 ms into the second block, so each delay gives the same lag of one block.
    time.now += 20ms - delay;
    const auto start = FramesOf(delay);
    EXPECT_EQ(Pull(mixer, BlockFrames), SoundingBetween(BlockFrames, start, start + 100, 1000))
        << delay.count() << " us after the pull";
  }
}

TEST(MixerTiming, EachOfTwoRequestsInOneBlockPlaysUntilTheNextCutsItOff) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  Pull(mixer, BlockFrames);
  time.now += 3ms;
  mixer.Start(Constant(1000, 5000));
  time.now += 7ms;
  mixer.Start(Constant(-500, 5000));
  time.now += 10ms;
  // The requests come 3 ms and 3 + 7 = 10 ms after the pull: silence up to 3 ms, the first sound
  // up to 10 ms, then the second to the end of the block.
  auto expected = SoundingBetween(BlockFrames, FramesOf(3ms), FramesOf(10ms), 1000);
  std::fill(expected.begin() + static_cast<std::ptrdiff_t>(FramesOf(10ms) * MixChannels), expected.end(),
            std::int16_t{-500});
  EXPECT_EQ(Pull(mixer, BlockFrames), expected);
}

TEST(MixerTiming, AStopCutsTheSoundOffAtItsOwnSample) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  mixer.Start(Constant(800, 5000));
  Pull(mixer, BlockFrames);
  time.now += 5ms;
  mixer.Stop();
  // The clock still stands at the stop, 5 ms after the first pull, yet the cut belongs 5 ms into
  // this block, not at its start.
  EXPECT_EQ(Pull(mixer, BlockFrames), SoundingBetween(BlockFrames, 0, FramesOf(5ms), 800));
}

TEST(MixerTiming, ARequestBeyondTheNextBlockWaitsForTheBlockItFallsIn) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  Pull(mixer, BlockFrames);
  time.now += 25ms;  // the output is late
  mixer.Start(Constant(600, 100));
  EXPECT_EQ(Pull(mixer, BlockFrames), Filled(BlockFrames, 0));
  // The block after the first pull covers 0 to 20 ms, so a request at 25 ms falls 5 ms into the
  // one after it. The clock does not move between these two pulls; the place follows from the
  // frames already handed out.
  const auto start = FramesOf(25ms) - BlockFrames;
  EXPECT_EQ(Pull(mixer, BlockFrames), SoundingBetween(BlockFrames, start, start + 100, 600));
}

TEST(MixerTiming, RestsAfterAWhileOfSilenceAndTheNextRequestWakesTheOutputAndStartsFirst) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  CountingOutput output;
  mixer.SetOutput(&output);
  mixer.Start(Constant(1000, 100));
  const int pulls = PullUntilRest(mixer, time);
  // Only a lower bound: the mixer may not rest before it has handed out RestAfterFrames frames,
  // and the sound itself takes up some of those pulls.
  EXPECT_GE(static_cast<std::int64_t>(pulls) * static_cast<std::int64_t>(BlockFrames), Mixer::RestAfterFrames);
  EXPECT_TRUE(mixer.Idle());
  EXPECT_EQ(output.resumes, 0);

  time.now += 5s;
  mixer.Start(Constant(1000, 100));
  time.now += 2ms;
  // The mixer has left its rest with the first request, so this one must not call Resume again.
  mixer.Start(Constant(-1000, 100));
  EXPECT_FALSE(mixer.Idle());
  EXPECT_EQ(output.resumes, 1) << "only the first request wakes the output";
  time.now += 40ms;  // the output takes a while to come back
  // After a rest the first request is placed at frame 0, however long the rest or the waking took,
  // and the second follows 2 ms later. The expected block relies on 2 ms being no more than the
  // first clip's 100 frames, or there would be a gap between the two.
  auto expected = SoundingBetween(BlockFrames, 0, FramesOf(2ms), 1000);
  std::fill(expected.begin() + static_cast<std::ptrdiff_t>(FramesOf(2ms) * MixChannels),
            expected.begin() + static_cast<std::ptrdiff_t>((FramesOf(2ms) + 100) * MixChannels), std::int16_t{-1000});
  EXPECT_EQ(Pull(mixer, BlockFrames), expected) << "the requests keep their spacing from the first";
}

TEST(MixerTiming, NoRestWhileASoundOrTheMusicPlays) {
  VirtualTime time;
  Mixer mixer(time.Clock());
  CountingOutput output;
  mixer.SetOutput(&output);
  mixer.Start(Constant(1000, static_cast<std::size_t>(Mixer::RestAfterFrames) * 2));
  const int soundPulls = PullUntilRest(mixer, time);
  // The clip lasts twice RestAfterFrames and the silence must last once more, which makes three.
  // The mixer is now at rest, so plugging in the music below has something to wake.
  EXPECT_GE(static_cast<std::int64_t>(soundPulls) * static_cast<std::int64_t>(BlockFrames),
            Mixer::RestAfterFrames * 3);

  SteadyMusic music(10);
  mixer.SetMusicSource(&music);
  EXPECT_EQ(output.resumes, 1) << "plugging in the music wakes the output";
  std::vector<std::int16_t> block(BlockFrames * MixChannels);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(mixer.Fill(block), Pull::More);
  music.sounding = false;
  EXPECT_GT(PullUntilRest(mixer, time), 0) << "music that has fallen silent lets the output rest";
  music.sounding = true;
  // A resting mixer no longer asks the source for blocks, so it cannot notice that `sounding` has
  // changed; the source has to call Woken, which the mixer set when it was plugged in. The check
  // is an ASSERT because the next line makes that call.
  ASSERT_TRUE(music.Woken);
  music.Woken();
  EXPECT_EQ(output.resumes, 2);
  EXPECT_FALSE(mixer.Idle());
  mixer.SetMusicSource(nullptr);
  EXPECT_FALSE(music.Woken) << "a source taken out no longer reaches the mixer";
}

}  // namespace
}  // namespace tikirama
