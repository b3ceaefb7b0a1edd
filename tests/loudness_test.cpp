// The wave sounds are levelled by how loud they sound, not by their loudest
// sample: a sustained buzz and a decaying bell of the same peak differ by
// several decibels to the ear. The meter is checked against tones of known
// loudness first, then the built sounds are measured from their files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>
#include <vector>
#include <unistd.h>

#include "Loudness.h"
#include "WaveReader.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using soundsynth::IntegratedLoudness;

constexpr int Rate = 44100;

// Samples run from -amplitude to amplitude, with 1.0 as full scale, and start at phase zero. The
// sample count is rounded down: 0.05 seconds at 44100 Hz gives 2205 samples.
std::vector<double> Sine(double frequency, double amplitude, double seconds, int rate = Rate) {
  std::vector<double> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate);
  return samples;
}

TEST(LoudnessMeter, ReadsAFullScaleReferenceToneAtItsKnownLoudness) {
  // A 997 Hz sine whose peak is at -20 dBFS measures -23.0 LUFS on any
  // K-weighted meter of a single channel.
  EXPECT_NEAR(IntegratedLoudness(Sine(997, 0.1, 3.0), Rate), -23.01, 0.05);
  // A tenth of the amplitude is 20 dB less, so the reading must fall by exactly that much, from
  // -23.01 to -43.01.
  EXPECT_NEAR(IntegratedLoudness(Sine(997, 0.01, 3.0), Rate), -43.01, 0.05);
}

// The gain of the K-weighting curve at a frequency, from the two filter
// sections as they are published for 48 kHz.
double PublishedWeightDb(double frequency) {
  // Gives the size of a second-order filter's response at one frequency: the b values form the
  // numerator and the a values the denominator.
  const auto gain = [frequency](std::array<double, 3> b, std::array<double, 3> a) {
    // This is the delay of one sample as a point on the unit circle, so the polynomials use rising
    // powers of it. The 48000 belongs to the coefficients and must not follow the rate of the tone
    // under test.
    const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * frequency / 48000);
    return std::abs((b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z));
  };
  // The sections work one after the other, so their gains multiply before the change to decibels.
  return 20 * std::log10(gain({1.53512485958697, -2.69169618940638, 1.19839281085285},
                              {1.0, -1.69065929318241, 0.73248077421585}) *
                         gain({1.0, -2.0, 1.0}, {1.0, -1.99004745483398, 0.99007225036621}));
}

TEST(LoudnessMeter, WeighsTonesByTheKWeightingCurve) {
  // The published coefficients fit 48 kHz only. Testing 44100 Hz as well shows that the meter
  // follows the same curve at the rate the tests here otherwise use.
  for (const int rate : {44100, 48000}) {
    const auto at = [rate](double frequency) { return IntegratedLoudness(Sine(frequency, 0.1, 2.0, rate), rate); };
    const double middle = at(997);
    for (const double frequency : {30.0, 100.0, 4000.0, 10000.0}) {
      // Both sides are taken relative to 997 Hz, so the tone's own level and any constant offset
      // of the meter cancel out and only the shape of the curve is compared.
      EXPECT_NEAR(at(frequency) - middle, PublishedWeightDb(frequency) - PublishedWeightDb(997), 0.05)
          << frequency << " Hz at " << rate << " Hz";
    }
  }
}

TEST(LoudnessMeter, LeavesSilenceOutAndMeasuresShortSoundsOverTheirLength) {
  auto toneThenSilence = Sine(997, 0.1, 2.0);
  // Two seconds of tone become six with the silence. A plain average over all of it would read
  // about 4.8 dB lower, far outside the tolerance, so the meter has to leave the silence out.
  toneThenSilence.resize(toneThenSilence.size() * 3, 0.0);
  EXPECT_NEAR(IntegratedLoudness(toneThenSilence, Rate), -23.0, 0.6);
  // Fifty milliseconds is shorter than the 400 ms blocks that the loudness standard measures in,
  // so such a sound has to be measured over the length it has.
  EXPECT_NEAR(IntegratedLoudness(Sine(997, 0.1, 0.05), Rate), -23.0, 0.3);
  // Silence and empty input both give minus infinity, which compares equal to itself; a NaN would
  // fail here.
  EXPECT_EQ(IntegratedLoudness(std::vector<double>(Rate, 0.0), Rate), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(IntegratedLoudness({}, Rate), -std::numeric_limits<double>::infinity());
}

// A file that cannot be read marks the test as failed and gives no samples, and the length is then
// left as the caller set it.
std::vector<double> ReadMono(const fs::path& path, std::chrono::microseconds* length = nullptr) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const auto read = ReadWave(bytes);
  if (!read.clip) {
    ADD_FAILURE() << path << ": " << read.error;
    return {};
  }
  if (length) *length = read.clip->length;
  // The mix is stereo with the same signal on both sides: one side is the sound.
  std::vector<double> mono(read.clip->Frames());
  // Takes the first channel of each frame and scales 16-bit samples so that -32768 becomes -1.0,
  // the range the meter tests use.
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = read.clip->samples[i * MixChannels] / 32768.0;
  return mono;
}

// Runs the synthesizer on a score of one sustained tone at the given loudness.
int SynthesizeTone(const fs::path& dir, const std::string& loudness) {
  fs::create_directories(dir);
  // The stream is a temporary, so the score is written and closed before the synthesizer is
  // started on it.
  std::ofstream(dir / "tone.score") << "sound TONE.WAV loudness=" << loudness << "\n"
                                    << "  tone at=0 dur=1.5 freq=997 amp=0.3 attack=0.01 release=0.01\n"
                                    << "end\n";
  // The error output goes to a file beside the score, where the caller can look for the reason of
  // a failure.
  const std::string command = std::string(TIKIRAMA_SOUND_SYNTH) + " " + (dir / "tone.score").string() + " " +
                              dir.string() + " 2>" + (dir / "errors.txt").string();
  return std::system(command.c_str());
}

TEST(SoundLevels, TheSynthesizerScalesASoundToTheLoudnessItsScoreAsksFor) {
  // The process number keeps test runs that go on at the same time out of each other's folders.
  const auto dir = fs::temp_directory_path() / ("tikirama-loudness-" + std::to_string(::getpid()));
  ASSERT_EQ(SynthesizeTone(dir, "-20"), 0);
  // Left at its amplitude of 0.3 the tone would read about -13.5 LUFS, so -20 is reached only if
  // the synthesizer really scales it.
  EXPECT_NEAR(IntegratedLoudness(ReadMono(dir / "TONE.WAV"), MixRate), -20.0, 0.1);

  // At -2 LUFS a sustained tone would have to peak above full scale.
  fs::remove(dir / "TONE.WAV");
  // The reference tone reads -23.01 LUFS with its peak at 0.1. Reaching -2 takes 21 dB more, which
  // puts the peak at about 1.12, so the synthesizer must refuse and leave no file.
  EXPECT_NE(SynthesizeTone(dir, "-2"), 0);
  EXPECT_FALSE(fs::exists(dir / "TONE.WAV"));
  std::ifstream errors(dir / "errors.txt");
  const std::string message{std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>()};
  EXPECT_NE(message.find("peak would reach"), std::string::npos) << message;
  fs::remove_all(dir);
}

// The part a sound plays in the game. The level rules below compare whole roles, not single files.
enum class Role { Spin, Stop, Coin, Credit, Jackpot, Win, Lose, Bonus };

struct Measured {
  std::string name;
  Role role;
  double lufs = 0;
  double peakDb = 0;
  double seconds = 0;
};

const char* RoleName(Role role) {
  switch (role) {
    case Role::Spin: return "spin";
    case Role::Stop: return "stop";
    case Role::Coin: return "coin";
    case Role::Credit: return "credit";
    case Role::Jackpot: return "jackpot";
    case Role::Win: return "win";
    case Role::Lose: return "lose";
    case Role::Bonus: return "bonus";
  }
  return "";
}

// The peak is taken from the samples without any weighting, as clipping depends on their size and
// not on how loud they seem. A silent or empty sound gets minus infinity for both levels, which
// the lower limit in the noise test then catches.
Measured Measure(const std::string& name, Role role) {
  std::chrono::microseconds length{0};
  const auto mono = ReadMono(fs::path(TIKIRAMA_BIN_DIR) / name, &length);
  double peak = 0;
  for (const double s : mono) peak = std::max(peak, std::abs(s));
  return {name, role, IntegratedLoudness(mono, MixRate), 20 * std::log10(peak),
          std::chrono::duration<double>(length).count()};
}

class BuiltSounds : public ::testing::Test {
 protected:
  // Measures the files once for the whole suite; the tests only read the results.
  static void SetUpTestSuite() {
    const std::pair<const char*, Role> files[] = {
        {"TIKIR9.WAV", Role::Spin}, {"TIKIR6.WAV", Role::Stop},    {"TIKIR7.WAV", Role::Coin},
        {"TIKIRG.WAV", Role::Credit}, {"TIKIR8.WAV", Role::Jackpot}, {"TIKIRA.WAV", Role::Win},
        {"TIKIRB.WAV", Role::Win},  {"TIKIRC.WAV", Role::Win},     {"TIKIRD.WAV", Role::Win},
        {"TIKIRE.WAV", Role::Win},  {"TIKIR0.WAV", Role::Lose},    {"TIKIR1.WAV", Role::Lose},
        {"TIKIR2.WAV", Role::Lose}, {"TIKIR3.WAV", Role::Lose},    {"TIKIR4.WAV", Role::Lose},
        {"TIKIR5.WAV", Role::Lose}, {"TIKIRF.WAV", Role::Bonus}};
    for (const auto& [name, role] : files) sounds_.push_back(Measure(name, role));
    // The table is the record of the levels a listener hears.
    std::cout << "sound       role      LUFS   peak dBFS  seconds\n" << std::fixed << std::setprecision(1);
    // A width holds for the next value alone, but the precision stays set, so it goes to three
    // places for the seconds and back to one for the next row.
    for (const auto& m : sounds_)
      std::cout << std::left << std::setw(12) << m.name << std::setw(8) << RoleName(m.role) << std::right
                << std::setw(7) << m.lufs << std::setw(10) << m.peakDb << std::setw(9) << std::setprecision(3)
                << m.seconds << std::setprecision(1) << '\n';
  }

  // Starts from infinity so that the first sound of the role replaces it. Comparing the loudest of
  // one role with the softest of another covers each pair of their sounds with a single check.
  static double Softest(Role role) {
    double softest = std::numeric_limits<double>::infinity();
    for (const auto& m : sounds_)
      if (m.role == role) softest = std::min(softest, m.lufs);
    return softest;
  }
  static double Loudest(Role role) {
    double loudest = -std::numeric_limits<double>::infinity();
    for (const auto& m : sounds_)
      if (m.role == role) loudest = std::max(loudest, m.lufs);
    return loudest;
  }

  static inline std::vector<Measured> sounds_;
};

TEST_F(BuiltSounds, TheWinJinglesSoundEquallyLoud) {
  // The spread between the two extremes bounds the difference between any two of the jingles.
  EXPECT_LT(Loudest(Role::Win) - Softest(Role::Win), 1.0);
  EXPECT_NEAR(Loudest(Role::Bonus), Loudest(Role::Win), 1.5) << "the bonus fanfare is a win of its own";
}

TEST_F(BuiltSounds, EveryLoseSoundIsAtLeastThreeDecibelsSofterThanEveryWin) {
  for (const auto& m : sounds_) {
    if (m.role == Role::Lose) {
      EXPECT_LE(m.lufs, Softest(Role::Win) - 3.0) << m.name;
    }
  }
}

TEST_F(BuiltSounds, TheCoinAndTheCreditBlipSitUnderTheWins) {
  // Both come in quick runs, the credit blip up to forty times a second.
  EXPECT_LE(Loudest(Role::Coin), Softest(Role::Win) - 3.0);
  EXPECT_LE(Loudest(Role::Credit), Softest(Role::Win) - 3.0);
  EXPECT_LE(Loudest(Role::Spin), Softest(Role::Win) - 3.0) << "the spin tick repeats with every reel drawn";
}

TEST_F(BuiltSounds, LoseSoundsAreShortBecauseTheGameWaitsForThem) {
  for (const auto& m : sounds_) {
    if (m.role == Role::Lose) {
      EXPECT_LE(m.seconds, 0.8) << m.name;
    }
  }
}

TEST_F(BuiltSounds, NoSoundClipsOrHidesInTheNoise) {
  for (const auto& m : sounds_) {
    // -1 dBFS is a peak of about 0.89 of full scale, which leaves a little room below clipping.
    EXPECT_LE(m.peakDb, -1.0) << m.name;
    EXPECT_GT(m.lufs, -40.0) << m.name;
  }
}

}  // namespace
}  // namespace tikirama
