// The two sequencers with recording synthesizers: the one the mixer pulls,
// which sends every message at its own sample and fades a closed song out,
// and the one with a clock of its own, which sends the messages as they come
// due on its thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "ClockedSequencer.h"
#include "SampledSequencer.h"
#include "fakes/LocalFileStore.h"
#include "SmfWriter.h"
#include "sound_test_support.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::int16_t Level = 1000;

// Plays every voice as one steady level and remembers, for each message,
// how many frames it had rendered when the message came.
class RecordingSynthesizer : public RenderingSynthesizer {
 public:
  bool Open(std::span<const MidiInstrument> asked) override {
    ++opens;
    instruments.assign(asked.begin(), asked.end());
    return opens <= 1 || !failAfterFirst;
  }
  // Only the first two bytes are kept, so a comparison with sent doesn't see a note's velocity. A
  // note on of any channel starts the sound and a note off doesn't end it: sounding stays true
  // until Reset, which keeps the level steady while a fade is measured.
  void Send(const MidiMessage& message) override {
    sent.push_back({message.bytes[0], message.bytes[1], framesRendered});
    if ((message.bytes[0] & 0xF0) == 0x90) sounding = true;
  }
  // The span holds interleaved samples, so the count advances by its size divided by MixChannels.
  // That count is the only clock here: a message gets its exact frame only if the sequencer
  // renders up to the message's time, sends it, and then renders the rest of the block.
  void Render(std::span<std::int16_t> frames) override {
    std::ranges::fill(frames, sounding ? Level : std::int16_t{0});
    framesRendered += static_cast<std::int64_t>(frames.size() / MixChannels);
  }
  void Reset() override {
    sounding = false;
    resets.push_back(framesRendered);
  }

  struct Sent {
    int status, data;
    std::int64_t frame;
    friend bool operator==(const Sent&, const Sent&) = default;
  };
  std::vector<Sent> sent;
  std::vector<std::int64_t> resets;
  std::int64_t framesRendered = 0;
  bool sounding = false;
  int opens = 0;
  std::vector<MidiInstrument> instruments;  // as the last Open asked for them
  bool failAfterFirst = false;
};

// A one-track song file at 480 ticks a quarter and the default tempo, so a
// tick lasts 1041.67 microseconds.
class SongFile {
 public:
  // The name becomes part of the path, so two songs alive at once need different names.
  SongFile(const std::string& name, std::vector<SmfEvent> events, std::uint32_t endTick)
      : path_(fs::temp_directory_path() / ("tikirama-" + name + ".mid")) {
    SmfFile file;
    file.ticksPerQuarter = 480;
    file.tracks = {{std::move(events), endTick}};
    const auto bytes = WriteSmf(file);
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before a sequencer opens the path.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~SongFile() { fs::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

// Rounds down twice, to whole microseconds and then to whole frames, and an expected frame matches
// only if the sequencer rounds alike. Tick 1000 gives 1041666 microseconds, which is then scaled
// by MixRate.
std::int64_t FrameOfTick(std::int64_t tick) { return tick * 500000 / 480 * MixRate / 1'000'000; }

// Pulls `frames` frames in blocks of 1024, as an audio output would.
std::vector<std::int16_t> Pull(SampledSequencer& sequencer, std::size_t frames) {
  std::vector<std::int16_t> out(frames * MixChannels);
  constexpr std::size_t Block = 1024 * MixChannels;
  // The last block is cut to what is left: 3000 frames are pulled as 1024, 1024 and 952.
  for (std::size_t at = 0; at < out.size(); at += Block)
    sequencer.Render(std::span(out).subspan(at, std::min(Block, out.size() - at)));
  return out;
}

TEST(SampledSequencer, SendsEveryMessageAtItsOwnSample) {
  // The last two messages are one tick, about a millisecond, apart, so sending at block boundaries
  // would give them wrong frames. The song ends at tick 1900, about 1.98 seconds in, just within
  // the two seconds pulled below.
  const SongFile song("sampled", {{0, {0xC0, 5}}, {10, {0x90, 60, 100}}, {1000, {0x90, 64, 100}}, {1001, {0x80, 60, 0}}},
                      1900);
  RecordingSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  ASSERT_TRUE(sequencer.Open(song.Path()));
  ASSERT_TRUE(sequencer.Play());
  Pull(sequencer, MixRate * 2);
  const std::vector<RecordingSynthesizer::Sent> expected{{0xC0, 5, 0},
                                                         {0x90, 60, FrameOfTick(10)},
                                                         {0x90, 64, FrameOfTick(1000)},
                                                         {0x80, 60, FrameOfTick(1001)}};
  EXPECT_EQ(synth.sent, expected);
  EXPECT_EQ(sequencer.StatusMode(), "stopped") << "the song of about two seconds has ended";
}

TEST(SampledSequencer, ClosingFadesTheSongOutAndThenResetsTheSynthesizer) {
  // 48000 ticks last 50 seconds, so the song can't end by itself while it is pulled, and the
  // silence comes from the close alone.
  const SongFile song("fading", {{0, {0x90, 60, 100}}}, 48000);
  RecordingSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  int wakes = 0;
  sequencer.Woken = [&] { ++wakes; };
  ASSERT_TRUE(sequencer.Open(song.Path()));
  ASSERT_TRUE(sequencer.Play());
  EXPECT_EQ(wakes, 1) << "a song that starts wakes the mixer";
  Pull(sequencer, 3000);
  // Opening or starting a song may reset the synthesizer too; dropping those entries leaves only
  // the reset that follows the fade.
  synth.resets.clear();

  sequencer.CloseAll();
  EXPECT_TRUE(synth.resets.empty()) << "nothing is cut off at once";
  const auto fade = Pull(sequencer, SampledSequencer::FadeFrames + 100);
  ASSERT_EQ(synth.resets.size(), 1u);
  const std::size_t fadeSamples = SampledSequencer::FadeFrames * MixChannels;
  EXPECT_EQ(fade.front(), Level);
  // Compares the first channel of neighbouring frames. A straight fall from Level loses Level /
  // FadeFrames a frame, and the 1 added leaves room for integer rounding.
  for (std::size_t i = MixChannels; i < fadeSamples; i += MixChannels) {
    EXPECT_LE(fade[i], fade[i - MixChannels]) << "frame " << i / MixChannels;
    EXPECT_LE(fade[i - MixChannels] - fade[i], Level / SampledSequencer::FadeFrames + 1) << "no step is a click";
  }
  EXPECT_LE(fade[fadeSamples - MixChannels], Level / SampledSequencer::FadeFrames + 1);
  EXPECT_TRUE(std::all_of(fade.begin() + static_cast<std::ptrdiff_t>(fadeSamples), fade.end(),
                          [](std::int16_t s) { return s == 0; }));
  std::vector<std::int16_t> block(64, 5);
  EXPECT_FALSE(sequencer.Render(block)) << "a closed, faded song lets the mixer rest";
}

TEST(SampledSequencer, ASongOpenedDuringTheFadeStartsAfterIt) {
  const SongFile first("first", {{0, {0x90, 60, 100}}}, 48000);
  const SongFile second("second", {{0, {0xC0, 7}}, {0, {0x90, 67, 100}}}, 48000);
  RecordingSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  ASSERT_TRUE(sequencer.Open(first.Path()));
  ASSERT_TRUE(sequencer.Play());
  Pull(sequencer, 1000);
  sequencer.CloseAll();
  ASSERT_TRUE(sequencer.Open(second.Path()));
  ASSERT_TRUE(sequencer.Play());
  // Drops what the first song sent, so that the two messages counted below are the second song's.
  // The resets are kept, as the last entry marks where the fade ended.
  synth.sent.clear();
  Pull(sequencer, SampledSequencer::FadeFrames * 2);
  ASSERT_FALSE(synth.resets.empty());
  ASSERT_EQ(synth.sent.size(), 2u);
  EXPECT_GE(synth.sent[0].frame, synth.resets.back()) << "the fade's reset would undo the new song's program";
  // Both messages stand at tick 0, so their order in the file decides: the program must be chosen
  // before the note sounds.
  EXPECT_EQ(synth.sent[0].status, 0xC0);
}

TEST(SampledSequencer, TheFirstOpenReadiesTheSynthesizerForEveryReadableSongOfTheRepertoire) {
  const SongFile first("first", {{0, {0xC0, 24}}, {10, {0x90, 60, 100}}}, 100);
  const SongFile second("second", {{0, {0x99, 36, 100}}, {5, {0xC1, 33}}, {10, {0x91, 40, 100}}}, 100);
  RecordingSynthesizer synth;
  const fakes::LocalFileStore files;
  SampledSequencer sequencer(synth, files);
  const std::vector<std::string> repertoire{first.Path(), "/no/such/song.mid", second.Path()};
  ASSERT_TRUE(sequencer.Open(first.Path(), repertoire));
  // Program 24 comes from the first song and 33 from the second, while the note on channel 9
  // (status 0x99) asks for the drum bank without a program change. The missing file adds nothing
  // and doesn't make Open fail.
  EXPECT_EQ(synth.instruments, (std::vector<MidiInstrument>{{0, 24}, {0, 33}, {DrumBank, 0}}));
  ASSERT_TRUE(sequencer.Open(second.Path(), repertoire));
  EXPECT_EQ(synth.opens, 1) << "the synthesizer is readied once";
}

// The synthesizer of the clocked sequencer, which sends from its own thread.
class LockedRecordingSynthesizer : public MidiSynthesizer {
 public:
  bool Open(std::span<const MidiInstrument>) override { return true; }
  // Runs on the sequencer's thread while the test reads, hence the lock. Only the second byte is
  // kept; the songs below use distinct notes, so the numbers alone show the order.
  void Send(const MidiMessage& message) override {
    const std::scoped_lock hold(lock_);
    sent_.push_back(message.bytes[1]);
  }
  void Reset() override {
    const std::scoped_lock hold(lock_);
    ++resets_;
  }
  std::vector<int> Sent() const {
    const std::scoped_lock hold(lock_);
    return sent_;
  }
  int Resets() const {
    const std::scoped_lock hold(lock_);
    return resets_;
  }

 private:
  mutable std::mutex lock_;
  std::vector<int> sent_;
  int resets_ = 0;
};

using testing::Eventually;

TEST(ClockedSequencer, SendsTheSongInOrderAsItComesDueAndThenStops) {
  // Four notes a tenth of a second apart.
  const SongFile song("clocked", {{0, {0x90, 60, 90}}, {96, {0x90, 62, 90}}, {192, {0x90, 64, 90}}, {288, {0x80, 65, 0}}},
                      300);
  LockedRecordingSynthesizer synth;
  const fakes::LocalFileStore files;
  ClockedSequencer sequencer(synth, files);
  ASSERT_TRUE(sequencer.Open(song.Path()));
  EXPECT_EQ(sequencer.StatusMode(), "stopped");
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(synth.Sent().empty()) << "an opened song waits for play";

  // Taken before Play, so the measured time can't come out shorter than the song really took. The
  // last message is at tick 288, which is 288 * 500000 / 480 = 300000 microseconds.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(sequencer.Play());
  EXPECT_EQ(sequencer.StatusMode(), "playing");
  ASSERT_TRUE(Eventually([&] { return sequencer.StatusMode() == "stopped"; }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms) << "no message goes out before it is due";
  EXPECT_EQ(synth.Sent(), (std::vector<int>{60, 62, 64, 65}));
}

TEST(ClockedSequencer, ClosingResetsTheSynthesizerAndSendsNoMore) {
  // The second note is due at tick 4800, five seconds in, which leaves ample time to close the
  // song between the two notes.
  const SongFile song("closed", {{0, {0x90, 60, 90}}, {4800, {0x90, 62, 90}}}, 4900);
  LockedRecordingSynthesizer synth;
  const fakes::LocalFileStore files;
  ClockedSequencer sequencer(synth, files);
  EXPECT_FALSE(sequencer.Play()) << "nothing is open";
  ASSERT_TRUE(sequencer.Open(song.Path()));
  // Open may reset the synthesizer as well, so the close is measured against this count.
  const int resetsAtOpen = synth.Resets();
  ASSERT_TRUE(sequencer.Play());
  ASSERT_TRUE(Eventually([&] { return !synth.Sent().empty(); }));
  sequencer.CloseAll();
  // After CloseAll there is no mode at all, unlike an opened but idle song, which reports stopped.
  EXPECT_FALSE(sequencer.StatusMode().has_value());
  EXPECT_EQ(synth.Resets(), resetsAtOpen + 1);
  EXPECT_EQ(synth.Sent(), std::vector<int>{60});
  EXPECT_FALSE(sequencer.Open("/no/such/song.mid"));
}

}  // namespace
}  // namespace tikirama
