// The real road of a sound: the mixer, the PulseAudio output and a PulseAudio
// server. The test starts a private server with a null sink, records what
// reaches the sink while sounds play, and measures the recording with sox.
// Without pulseaudio, parecord or sox it skips.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <optional>
#include <span>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "CommandOutput.h"
#include "Graphics.h"
#include "Mixer.h"
#include "QtClock.h"
#include "PulseSoundOutput.h"
#include "RandomSource.h"
#include "SilentOutput.h"
#include "SoundBoard.h"
#include "SoundChannel.h"
#include "SpinAnimation.h"
#include "fakes/LocalFileStore.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command) { return testing::CommandOutput(command); }

// A child process started with extra environment settings and ended by a signal.
class Child {
 public:
  Child(std::vector<std::string> argv, std::vector<std::string> environment, const fs::path& log) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    // The child ends with the test program, even if the test program crashes.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (auto& setting : environment) ::putenv(setting.data());
    if (std::FILE* out = std::fopen(log.c_str(), "w")) {
      ::dup2(::fileno(out), 1);
      ::dup2(::fileno(out), 2);
    }
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ~Child() { Stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // Asks the child to finish (both programs here end cleanly on SIGINT) and waits for it.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGINT);
    for (int i = 0; i < 50 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

// A 16-bit mono wave file holding `samples`.
std::string WaveOf(const std::vector<std::int16_t>& samples) {
  const auto frames = static_cast<std::uint32_t>(samples.size());
  const auto put = [](std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::string out = "RIFF";
  put(out, 36 + 2 * frames, 4);
  out += "WAVEfmt ";
  for (const auto& [v, n] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {44100u, 4}, {88200u, 4}, {2u, 2}, {16u, 2}})
    put(out, v, n);
  out += "data";
  put(out, 2 * frames, 4);
  for (const std::int16_t s : samples) put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

// `seconds` of sound: a sine sweeping from `fromHz` to `toHz` at `level` of
// full scale over its first `sweepSeconds`, silence after. A steady tone
// looks the same a period later; a sweep looks like its own beginning
// nowhere else, so where it starts can be found in a recording to the
// sample, even where it cuts off the sound before it.
std::vector<std::int16_t> Sweep(double seconds, double sweepSeconds, double fromHz, double toHz, double level) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * MixRate));
  const auto sweepFrames = static_cast<std::size_t>(sweepSeconds * MixRate);
  for (std::size_t i = 0; i < std::min(sweepFrames, samples.size()); ++i) {
    const double t = static_cast<double>(i) / MixRate;
    const double phase = 2 * std::numbers::pi * (fromHz * t + (toHz - fromHz) * t * t / (2 * sweepSeconds));
    samples[i] = static_cast<std::int16_t>(std::lround(level * 32767 * std::sin(phase)));
  }
  return samples;
}

// A 16-bit mono wave file of a sine tone at half of full scale.
std::string SineWave(double seconds, double frequency) {
  return WaveOf(Sweep(seconds, seconds, frequency, frequency, 0.5));
}

// One private server for the whole program, with the application object the
// game's clock waits in.
struct PulseServer {
  fs::path dir;
  std::string socket;
  std::optional<Child> server;
  std::optional<QCoreApplication> application;
  std::string unavailable;  // why the tests skip, if they do

  PulseServer() {
    for (const char* program : {"pulseaudio", "parecord", "sox"}) {
      if (!Installed(program)) {
        unavailable = std::string(program) + " is not installed";
        return;
      }
    }
    dir = fs::temp_directory_path() / ("tikirama-pulse-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    socket = (dir / "native").string();
    server.emplace(
        std::vector<std::string>{"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                                 "--use-pid-file=no", "--system=false",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                                 "--load=module-null-sink sink_name=nullsink", "--load=module-always-sink"},
        std::vector<std::string>{"HOME=" + dir.string(), "XDG_RUNTIME_DIR=" + dir.string()}, dir / "server.log");
    const std::string probe = "PULSE_SERVER=unix:" + socket + " pactl info >/dev/null 2>&1";
    bool up = false;
    for (int i = 0; i < 50 && !up && server->Running(); ++i) {
      std::this_thread::sleep_for(100ms);
      up = std::system(probe.c_str()) == 0;
    }
    if (!up) {
      unavailable = "no PulseAudio server could be started here; see " + (dir / "server.log").string();
      return;
    }
    // The output reads this whenever it connects.
    ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    static int argc = 1;
    static char name[] = "tikirama-sound-device-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) application.emplace(argc, argv);
  }
  ~PulseServer() {
    server.reset();
    std::error_code ignored;
    if (!dir.empty() && !::testing::UnitTest::GetInstance()->Failed()) fs::remove_all(dir, ignored);
  }
};

// Holds the server from the first test that needs it until all the tests
// of the program, in every suite, are over.
class PulseEnvironment : public ::testing::Environment {
 public:
  static PulseServer& Server() {
    if (!server_) {
      server_ = std::make_unique<PulseServer>();
      // GoogleTest takes ownership of the environment.
      ::testing::AddGlobalTestEnvironment(new PulseEnvironment);
    }
    return *server_;
  }
  void TearDown() override { server_.reset(); }

 private:
  static inline std::unique_ptr<PulseServer> server_;
};

class PulseDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    const PulseServer& pulse = PulseEnvironment::Server();
    if (!pulse.unavailable.empty()) GTEST_SKIP() << pulse.unavailable;
    dir_ = pulse.dir;
    socket_ = pulse.socket;
    output_.emplace(whenGone_);
    mixer_.SetOutput(&*output_);
    ASSERT_TRUE(output_->Open(mixer_)) << "the output did not open on the private server";
  }

  std::string Pactl() const { return "PULSE_SERVER=unix:" + socket_ + " pactl"; }
  bool SinkLatencyBelow(std::chrono::microseconds limit) {
    for (int i = 0; i < 60; ++i) {
      const auto sinks = Output(Pactl() + " list sinks");
      const auto at = sinks.find("Latency: ");
      if (at != std::string::npos && std::atol(sinks.c_str() + at + 9) < limit.count()) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  // Records the sink's monitor while `play` runs, and gives the recording's
  // left channel.
  template <typename Play>
  std::vector<std::int16_t> Record(Play play) {
    const auto recording = dir_ / "recording.wav";
    Child recorder({"parecord", "--device=nullsink.monitor", "--latency-msec=20", "--file-format=wav",
                    recording.string()},
                   {"PULSE_SERVER=unix:" + socket_}, dir_ / "parecord.log");
    std::this_thread::sleep_for(500ms);
    play();
    recorder.Stop();
    const auto raw = dir_ / "recording.raw";
    if (std::system(("sox " + recording.string() + " -t raw -e signed -b 16 -c 1 " + raw.string() +
                     " remix 1 2>/dev/null").c_str()) != 0)
      return {};
    std::ifstream in(raw, std::ios::binary);
    std::vector<std::int16_t> samples;
    for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    return samples;
  }

  fs::path dir_;
  std::string socket_;
  Mixer mixer_;
  SilentOutput whenGone_;
  std::optional<PulseSoundOutput> output_;  // closed before the mixer goes
  SleepingWait wait_;
  fakes::LocalFileStore files_;
  SoundChannel channel_{mixer_, wait_, files_};
};

TEST_F(PulseDevice, ASynchronousSoundReachesTheServerWholeAndAtItsLevel) {

  // A null sink idles in blocks of two seconds and only takes up the low
  // latency the sink asks for once the block under way has run out.
  ASSERT_TRUE(SinkLatencyBelow(100ms)) << Output(Pactl() + " list sinks");

  // The user-interface thread sleeps through a synchronous sound: the output
  // must go on reading the mixer meanwhile.
  constexpr double ToneSeconds = 0.4;
  const auto tone = SineWave(ToneSeconds, 440);
  const auto samples = Record([&] {
    ASSERT_TRUE(channel_.Play(tone, SoundFlags::WaitForEnd | SoundFlags::InMemory));
    std::this_thread::sleep_for(2500ms);
  });
  output_->Close();
  ASSERT_FALSE(samples.empty()) << "nothing was recorded";

  EXPECT_GE(static_cast<double>(samples.size()) / MixRate, 2.5);
  const auto peak = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(static_cast<int>(s)); });
  EXPECT_NEAR(std::abs(static_cast<int>(peak)) / 32768.0, 0.5, 0.05);

  // Every sample of the tone arrived: the loud part of the recording is as
  // long as the tone, give or take a few milliseconds of its own fade through zero.
  const auto loud = std::find_if(samples.begin(), samples.end(), [](auto s) { return std::abs(s) > 1000; });
  const auto lastLoud = std::find_if(samples.rbegin(), samples.rend(), [](auto s) { return std::abs(s) > 1000; });
  ASSERT_NE(loud, samples.end()) << "nothing was heard";
  const double heard = static_cast<double>(samples.rend() - lastLoud - (loud - samples.begin())) / MixRate;
  EXPECT_NEAR(heard, ToneSeconds, 0.01);
  // Without a gap: a sine at half scale stays above the threshold 96 % of the time.
  const auto loudCount = std::count_if(loud, lastLoud.base(), [](auto s) { return std::abs(s) > 1000; });
  EXPECT_GT(static_cast<double>(loudCount) / static_cast<double>(lastLoud.base() - loud), 0.9);
}


// The two sounds of a spin's reel phase.
enum class Sound { Tick, Stop };

// A sound starting: when, in milliseconds, and which.
struct Start {
  double ms = 0;
  Sound sound = Sound::Tick;
};

// The moments at which sounds start, each the last of a run of starts less
// than 3 ms apart: a reel frame asks for up to three ticks and a stop within
// microseconds, and only the last of them is left to be heard. Frames are at
// least 11 ms apart.
std::vector<Start> Moments(const std::vector<Start>& starts) {
  constexpr double SameMomentMs = 3.0;
  std::vector<Start> moments;
  for (const Start& start : starts) {
    if (!moments.empty() && start.ms - moments.back().ms < SameMomentMs) moments.back() = start;
    else moments.push_back(start);
  }
  return moments;
}

// Where the tick and the stop start in a recording: the places where the
// next 1.5 ms follow the first 1.5 ms of one of the two sounds (a normalized
// correlation of at least 0.8, well above the level of silence). A sound that
// cuts off the one before it is found as surely as one after silence, and
// neither sound's middle or end looks like a beginning.
std::vector<Start> StartsIn(const std::vector<std::int16_t>& recording, const std::vector<std::int16_t>& tick,
                            const std::vector<std::int16_t>& stop) {
  constexpr std::size_t Window = MixRate * 3 / 2000;
  constexpr std::int64_t QuietEnergy = std::int64_t{1000} * 1000 * static_cast<std::int64_t>(Window);
  constexpr double Alike = 0.8;
  struct Beginning {
    Sound sound;
    std::span<const std::int16_t> head;
    double energy = 0;
  };
  std::array<Beginning, 2> beginnings{Beginning{Sound::Tick, std::span(tick).first(Window)},
                                      Beginning{Sound::Stop, std::span(stop).first(Window)}};
  for (Beginning& b : beginnings)
    for (const std::int16_t s : b.head) b.energy += static_cast<double>(s) * s;

  std::vector<Start> starts;
  if (recording.size() < Window) return starts;
  std::int64_t energy = 0;  // of the window at i, kept exact as it slides
  for (std::size_t i = 0; i < Window; ++i) energy += std::int64_t{recording[i]} * recording[i];
  std::optional<std::pair<double, Start>> best;  // the most alike place of the run of alike places under way
  for (std::size_t i = 0;; ++i) {
    double likeness = 0;
    Sound sound = Sound::Tick;
    if (energy >= QuietEnergy) {
      for (const Beginning& b : beginnings) {
        double dot = 0;
        for (std::size_t k = 0; k < Window; ++k) dot += static_cast<double>(recording[i + k]) * b.head[k];
        const double r = dot / std::sqrt(static_cast<double>(energy) * b.energy);
        if (r > likeness) {
          likeness = r;
          sound = b.sound;
        }
      }
    }
    if (likeness >= Alike) {
      if (!best || likeness > best->first) best = {likeness, Start{static_cast<double>(i) * 1000.0 / MixRate, sound}};
    } else if (best) {
      starts.push_back(best->second);
      best.reset();
    }
    if (i + Window == recording.size()) break;
    energy += std::int64_t{recording[i + Window]} * recording[i + Window] - std::int64_t{recording[i]} * recording[i];
  }
  if (best) starts.push_back(best->second);
  return starts;
}

// The starts as a line of text, in ms from the first: "T0.0 T26.0 S52.0 ...".
std::string Timeline(const std::vector<Start>& starts) {
  std::string text;
  for (const Start& start : starts) {
    char item[32];
    std::snprintf(item, sizeof item, "%s%c%.1f", text.empty() ? "" : " ", start.sound == Sound::Tick ? 'T' : 'S',
                  start.ms - starts.front().ms);
    text += item;
  }
  return text;
}

// A spin speed: its menu caption without the blank (for the test's name),
// the milliseconds per animation frame it sets, and how often the spin
// sound restarts with it.
struct SpinSpeed {
  const char* name;
  int frameDelay;
  SpinSoundPace pace;
};

void PrintTo(const SpinSpeed& speed, std::ostream* out) { *out << speed.name; }

class PulseSpin : public PulseDevice, public ::testing::WithParamInterface<SpinSpeed> {};

// The Sound menu as the game starts: every sound on.
struct AllSoundsOn : SoundSwitches {
  bool IsChecked(SoundItem) const override { return true; }
};

// The test listens to the spin; nothing is drawn.
struct UnseenStage : SpinStage {
  void Copy(int, int, int, int, const Surface&, int, int) override {}
  void DrawPayLine() override {}
  void Present() override {}
};

// The sound channel, noting when each sound was asked for (on the clock the
// mixer stamps its requests with) and which sound it was.
class NotingPlayer : public SoundPlayer {
 public:
  NotingPlayer(SoundPlayer& channel, std::string tick) : channel_(channel), tick_(std::move(tick)) {}
  bool Play(std::string_view sound, SoundFlags flags) override {
    asked.push_back({static_cast<double>(SteadyNow().count()) / 1000.0, sound == tick_ ? Sound::Tick : Sound::Stop});
    return channel_.Play(sound, flags);
  }

  std::vector<Start> asked;

 private:
  SoundPlayer& channel_;
  std::string tick_;
};

// The game's spin animation, on the game's clock, asks the game's sound
// board for its sounds, which go through the channel, the mixer and the output
// to the server.
TEST_P(PulseSpin, EveryTickAndAllThreeReelStopsAreHeardOneStepApart) {
  ASSERT_TRUE(SinkLatencyBelow(100ms)) << Output(Pactl() + " list sinks");
  const SpinSpeed speed = GetParam();

  // A short, loud rising tick and a softer falling stop that outlasts a
  // step at "Very Fast", so that there the next tick cuts it off.
  const auto tick = Sweep(0.020, 0.004, 1500, 6000, 0.5);
  const auto stop = Sweep(0.020, 0.015, 6000, 1500, 0.25);
  GameSession session;
  session.AppDir = (dir_ / "program").string();
  fs::create_directories(session.AppDir);
  std::ofstream(AppFile(session, "TIKIR9.WAV"), std::ios::binary) << WaveOf(tick);
  std::ofstream(AppFile(session, "TIKIR6.WAV"), std::ios::binary) << WaveOf(stop);
  session.FrameDelay = speed.frameDelay;
  const auto random = MakeSeededRandom(1);
  const AllSoundsOn switches;
  NotingPlayer player(channel_, WaveOf(tick));
  SoundBoard board(session, files_, *random, player, switches, [] { return false; });
  const Graphics graphics;
  UnseenStage stage;
  QtClock clock;
  const auto samples = Record([&] {
    AnimateSpin(session, graphics, stage, clock, board, speed.pace);
    std::this_thread::sleep_for(1s);
  });
  output_->Close();
  ASSERT_FALSE(samples.empty()) << "nothing was recorded";

  const auto asked = Moments(player.asked);
  const auto heard = Moments(StartsIn(samples, tick, stop));
  const auto count = [](const std::vector<Start>& starts, Sound sound) {
    return std::ranges::count(starts, sound, &Start::sound);
  };
  const std::string timelines = "asked for: " + Timeline(asked) + "\nheard: " + Timeline(heard);
  EXPECT_EQ(count(heard, Sound::Stop), 3) << timelines;
  EXPECT_EQ(count(heard, Sound::Tick), count(asked, Sound::Tick)) << timelines;

  // A step is due once more than the frame delay has passed on the
  // millisecond counter, and every step starts one sound.
  const auto median = [](std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  };
  std::vector<double> gaps;
  std::vector<double> slips;  // how much each gap heard differs from the gap asked for
  for (std::size_t i = 1; i < heard.size(); ++i) {
    gaps.push_back(heard[i].ms - heard[i - 1].ms);
    if (heard.size() == asked.size()) slips.push_back(std::abs(gaps.back() - (asked[i].ms - asked[i - 1].ms)));
  }
  ASSERT_FALSE(gaps.empty()) << "nothing was heard";
  EXPECT_NEAR(median(gaps), speed.frameDelay + 1.0, 1.5) << "the median gap between two sounds, in ms; " << timelines;
  // Each sound starts at the sample that stands for the moment it was asked
  // for, not at the edge of the next block the output takes: the two
  // differ by a millisecond or more at every speed.
  ASSERT_FALSE(slips.empty()) << "as many sounds were heard as were asked for";
  EXPECT_LT(median(slips), 0.5) << "the median difference between a gap heard and the gap asked for, in ms; "
                                << timelines;
}

INSTANTIATE_TEST_SUITE_P(SpinSpeeds, PulseSpin,
                         ::testing::Values(SpinSpeed{"VeryFast", 10, SpinSoundPace::EverySecondCopy},
                                           SpinSpeed{"Fast", 25, SpinSoundPace::EveryCopy},
                                           SpinSpeed{"Medium", 40, SpinSoundPace::EveryCopy},
                                           SpinSpeed{"Slow", 60, SpinSoundPace::EveryCopy}),
                         [](const ::testing::TestParamInfo<SpinSpeed>& info) { return std::string(info.param.name); });

TEST_F(PulseDevice, TheStreamRestsWhileNothingPlaysAndWakesForTheNextSound) {

  const auto corked = [&] { return Output(Pactl() + " list sink-inputs").find("Corked: yes") != std::string::npos; };
  bool rested = false;
  for (int i = 0; i < 50 && !rested; ++i) {
    std::this_thread::sleep_for(100ms);
    rested = output_->Suspended() && corked();
  }
  EXPECT_TRUE(rested) << Output(Pactl() + " list sink-inputs");

  ASSERT_TRUE(channel_.Play(SineWave(0.2, 440), SoundFlags::ReturnAtOnce | SoundFlags::InMemory));
  bool woken = false;
  for (int i = 0; i < 50 && !woken; ++i) {
    std::this_thread::sleep_for(10ms);
    woken = !output_->Suspended();
  }
  EXPECT_TRUE(woken);
  output_->Close();
}

}  // namespace
}  // namespace tikirama
