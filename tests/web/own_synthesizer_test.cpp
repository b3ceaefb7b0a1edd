// The game's own General MIDI synthesizer, which plays the songs in the
// browser: notes sound at their pitch and end with their note-off, drums end
// by themselves, the channel's volume and a reset are obeyed, and a crowd of
// notes never takes more than its voices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "OwnSynthesizer.h"
#include "sound/SampleSource.h"

namespace tikirama {
namespace {

MidiMessage Message(int status, int first, int second) {
  return {{static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)}, 3};
}

// `frames` stereo frames from the synthesizer.
std::vector<std::int16_t> Render(OwnSynthesizer& synth, int frames) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * MixChannels);
  synth.Render(samples);
  return samples;
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The left channel's pitch: the shortest period at which the wave repeats
// itself nearly as well as at its best (autocorrelation), so a strong
// harmonic does not pass for the note.
double Pitch(const std::vector<std::int16_t>& samples) {
  const std::size_t frames = samples.size() / 2;
  std::vector<double> left(frames);
  for (std::size_t i = 0; i < frames; ++i) left[i] = samples[i * 2];
  const auto correlation = [&](std::size_t lag) {
    double sum = 0;
    for (std::size_t i = 0; i + lag < frames; ++i) sum += left[i] * left[i + lag];
    return sum / static_cast<double>(frames - lag);
  };
  const std::size_t shortest = MixRate / 2000;
  const std::size_t longest = MixRate / 50;
  double best = 0;
  for (std::size_t lag = shortest; lag <= longest; ++lag) best = std::max(best, correlation(lag));
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    if (correlation(lag) >= 0.9 * best && correlation(lag) >= correlation(lag + 1)) {
      return static_cast<double>(MixRate) / static_cast<double>(lag);
    }
  }
  return 0;
}

TEST(OwnSynthesizer, EachFamilySoundsANoteAtItsPitchUntilItsNoteOff) {
  // One program of each General MIDI family of sixteen.
  for (int program = 0; program < 128; program += 16) {
    OwnSynthesizer synth;
    ASSERT_TRUE(synth.Open({}));
    synth.Send(Message(0xC0, program, 0));
    synth.Send(Message(0x90, 69, 100));  // A 440
    Render(synth, MixRate / 10);         // past the attack
    const auto held = Render(synth, MixRate / 10);
    EXPECT_GT(Peak(held), 1000) << program;
    EXPECT_NEAR(Pitch(held), 440, 30) << program;
    synth.Send(Message(0x80, 69, 0));
    Render(synth, MixRate);  // longer than any release
    EXPECT_EQ(Peak(Render(synth, 1024)), 0) << program;
    EXPECT_EQ(synth.SoundingVoices(), 0) << program;
  }
}

TEST(OwnSynthesizer, ANoteOnWithoutVelocityEndsTheNote) {
  OwnSynthesizer synth;
  synth.Send(Message(0x90, 60, 90));
  Render(synth, 4096);
  synth.Send(Message(0x90, 60, 0));
  Render(synth, MixRate);
  EXPECT_EQ(synth.SoundingVoices(), 0);
}

TEST(OwnSynthesizer, DrumsOnChannelTenEndByThemselves) {
  for (const int note : {36, 38, 42, 45, 49}) {
    OwnSynthesizer synth;
    synth.Send(Message(0x99, note, 110));
    EXPECT_GT(Peak(Render(synth, 2048)), 1000) << note;
    Render(synth, MixRate);
    EXPECT_EQ(synth.SoundingVoices(), 0) << note;
  }
}

TEST(OwnSynthesizer, AChannelAtVolumeZeroIsSilent) {
  OwnSynthesizer synth;
  synth.Send(Message(0xB0, 7, 0));
  synth.Send(Message(0x90, 64, 127));
  EXPECT_EQ(Peak(Render(synth, 4096)), 0);
  // Another channel still sounds.
  synth.Send(Message(0x91, 64, 127));
  EXPECT_GT(Peak(Render(synth, 4096)), 1000);
}

TEST(OwnSynthesizer, ResetSilencesEveryVoiceAndTheChannels) {
  OwnSynthesizer synth;
  synth.Send(Message(0xB0, 7, 0));
  for (int note = 40; note < 50; ++note) synth.Send(Message(0x91, note, 100));
  synth.Reset();
  EXPECT_EQ(synth.SoundingVoices(), 0);
  EXPECT_EQ(Peak(Render(synth, 1024)), 0);
  synth.Send(Message(0x90, 64, 127));  // channel 1's volume is back
  EXPECT_GT(Peak(Render(synth, 4096)), 1000);
}

TEST(OwnSynthesizer, ACrowdOfNotesTakesAtMostItsVoicesAndNeverWraps) {
  OwnSynthesizer synth;
  for (int note = 30; note < 90; ++note) synth.Send(Message(0x90 | note % 8, note, 127));
  EXPECT_EQ(synth.SoundingVoices(), OwnSynthesizer::VoiceCount);
  const auto loud = Render(synth, 8192);
  EXPECT_GT(Peak(loud), 1000);
  // Clipped at full scale rather than wrapped around: no sample jumps from
  // one end of the range to the other.
  for (std::size_t i = 2; i < loud.size(); i += 2) ASSERT_LT(std::abs(loud[i] - loud[i - 2]), 40000) << i;
}

TEST(OwnSynthesizer, TheSustainPedalHoldsNotesUntilItIsLifted) {
  OwnSynthesizer synth;
  synth.Send(Message(0xC0, 48, 0));  // strings keep their level while held
  synth.Send(Message(0xB0, 64, 127));
  synth.Send(Message(0x90, 60, 100));
  Render(synth, 4096);
  synth.Send(Message(0x80, 60, 0));
  Render(synth, MixRate / 2);
  EXPECT_GT(Peak(Render(synth, 1024)), 1000);
  synth.Send(Message(0xB0, 64, 0));
  Render(synth, MixRate);
  EXPECT_EQ(synth.SoundingVoices(), 0);
}

}  // namespace
}  // namespace tikirama
