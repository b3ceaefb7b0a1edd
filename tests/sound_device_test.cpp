// The real road of a sound: the mixer, the Qt audio sink and a PulseAudio
// server. The test starts a private server with a null sink, records what
// reaches the sink while sounds play, and measures the recording with sox.
// Without pulseaudio, parecord or sox it skips.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Mixer.h"
#include "QtSoundOutput.h"
#include "SoundChannel.h"

namespace tikirama {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool Installed(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    ::pclose(pipe);
  }
  return text;
}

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

// A 16-bit mono wave file of `seconds`: a sine tone at `level` of full scale
// for its first `toneSeconds`, silence after.
std::string ToneWave(double seconds, double toneSeconds, double frequency, double level) {
  const auto frames = static_cast<std::uint32_t>(seconds * MixRate);
  const auto toneFrames = static_cast<std::uint32_t>(toneSeconds * MixRate);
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
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double value = i < toneFrames ? level * 32767 * std::sin(2 * std::numbers::pi * frequency * i / MixRate) : 0;
    put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value))), 2);
  }
  return out;
}

// A 16-bit mono wave file of a sine tone at half of full scale.
std::string SineWave(double seconds, double frequency) { return ToneWave(seconds, seconds, frequency, 0.5); }

// One private server for the whole program: Qt's audio backend connects to
// the first server it meets and keeps that connection for the program's life.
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
    // The Qt audio backend reads this when it first connects.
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

class PulseDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { pulse_ = std::make_unique<PulseServer>(); }
  static void TearDownTestSuite() { pulse_.reset(); }
  void SetUp() override {
    if (!pulse_->unavailable.empty()) GTEST_SKIP() << pulse_->unavailable;
    dir_ = pulse_->dir;
    socket_ = pulse_->socket;
    output_.emplace();
    mixer_.SetOutput(&*output_);
    ASSERT_TRUE(output_->Open(mixer_)) << "Qt found no output on the private server";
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

  static inline std::unique_ptr<PulseServer> pulse_;
  fs::path dir_;
  std::string socket_;
  Mixer mixer_;
  std::optional<QtSoundOutput> output_;  // closed before the mixer goes
  SleepingWait wait_;
  SoundChannel channel_{mixer_, wait_};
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
    ASSERT_TRUE(channel_.PlaySound(tone, SoundFlags::SND_SYNC | SoundFlags::SND_MEMORY));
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


// A sound heard in the recording: where it starts and how loud it gets.
struct Burst {
  std::size_t start = 0;
  int peak = 0;
};

// The sounds of a recording, each a run of loud samples after at least
// 3 ms of quiet; a tone's own zero crossings do not split it.
std::vector<Burst> BurstsOf(const std::vector<std::int16_t>& samples) {
  constexpr int Loud = 1000;
  constexpr std::size_t QuietFrames = MixRate * 3 / 1000;
  std::vector<Burst> bursts;
  std::size_t quiet = QuietFrames;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const int level = std::abs(static_cast<int>(samples[i]));
    if (level < Loud) {
      ++quiet;
      continue;
    }
    if (quiet >= QuietFrames) bursts.push_back({i, 0});
    quiet = 0;
    bursts.back().peak = std::max(bursts.back().peak, level);
  }
  return bursts;
}

TEST_F(PulseDevice, ASpinAtFastSoundsEveryTickAndAllThreeReelStops) {
  ASSERT_TRUE(SinkLatencyBelow(100ms)) << Output(Pactl() + " list sinks");

  // Short, loud ticks and softer stops, each followed by silence, so that
  // every start is heard apart from the one before.
  const auto tick = ToneWave(0.020, 0.004, 2000, 0.5);
  const auto stop = ToneWave(0.020, 0.015, 1000, 0.25);
  constexpr auto FromMemory = SoundFlags::SND_ASYNC | SoundFlags::SND_NODEFAULT | SoundFlags::SND_MEMORY;
  // The reel phase of a spin at "Fast" (a step every 26 ms), as the spin
  // animation asks for its sounds: one tick as the reels start, then one
  // after each of the three reels drawn in each of the 94 frames, and a
  // stop after frames 69, 81 and 93.
  int tickGroups = 0;
  const auto samples = Record([&] {
    auto step = std::chrono::steady_clock::now();
    channel_.PlaySound(tick, FromMemory);
    ++tickGroups;
    for (int frame = 0; frame <= 93; ++frame) {
      step += 26ms;
      std::this_thread::sleep_until(step);
      for (int reel = 0; reel < 3; ++reel) channel_.PlaySound(tick, FromMemory);
      if (frame == 69 || frame == 81 || frame == 93) channel_.PlaySound(stop, FromMemory);
      else ++tickGroups;
    }
    std::this_thread::sleep_for(1s);
  });
  output_->Close();
  ASSERT_FALSE(samples.empty()) << "nothing was recorded";

  const auto bursts = BurstsOf(samples);
  const auto stops = std::count_if(bursts.begin(), bursts.end(), [](const Burst& b) { return b.peak < 12000; });
  EXPECT_EQ(stops, 3);
  EXPECT_EQ(static_cast<int>(bursts.size() - static_cast<std::size_t>(stops)), tickGroups);
  // The sounds keep the spacing they were asked for: 26 ms apart.
  std::vector<double> gaps;
  for (std::size_t i = 1; i < bursts.size(); ++i)
    gaps.push_back(static_cast<double>(bursts[i].start - bursts[i - 1].start) * 1000.0 / MixRate);
  ASSERT_FALSE(gaps.empty());
  std::ranges::sort(gaps);
  EXPECT_NEAR(gaps[gaps.size() / 2], 26.0, 1.5) << "the median gap between two sounds, in ms";
}

TEST_F(PulseDevice, TheStreamRestsWhileNothingPlaysAndWakesForTheNextSound) {

  const auto corked = [&] { return Output(Pactl() + " list sink-inputs").find("Corked: yes") != std::string::npos; };
  bool rested = false;
  for (int i = 0; i < 50 && !rested; ++i) {
    std::this_thread::sleep_for(100ms);
    rested = output_->Suspended() && corked();
  }
  EXPECT_TRUE(rested) << Output(Pactl() + " list sink-inputs");

  ASSERT_TRUE(channel_.PlaySound(SineWave(0.2, 440), SoundFlags::SND_ASYNC | SoundFlags::SND_MEMORY));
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
