// The real road of a sound: the mixer, the Qt audio sink and a PulseAudio
// server. The test starts a private server with a null sink, records what
// reaches the sink while a synchronous sound plays, and measures the
// recording with sox. Without pulseaudio, parecord or sox it skips.
#include <gtest/gtest.h>

#include <QCoreApplication>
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

#include "AudioOutput.h"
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

// A 16-bit mono wave file of a sine tone at half of full scale.
std::string SineWave(double seconds, double frequency) {
  const auto frames = static_cast<std::uint32_t>(seconds * MixRate);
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
  for (std::uint32_t i = 0; i < frames; ++i)
    put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                 std::lround(16384 * std::sin(2 * std::numbers::pi * frequency * i / MixRate)))), 2);
  return out;
}

class PulseDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"pulseaudio", "parecord", "sox"})
      if (!Installed(program)) GTEST_SKIP() << program << " is not installed";
    dir_ = fs::temp_directory_path() / ("tikirama-pulse-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    socket_ = (dir_ / "native").string();
    server_.emplace(
        std::vector<std::string>{"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                                 "--use-pid-file=no", "--system=false",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_,
                                 "--load=module-null-sink sink_name=nullsink", "--load=module-always-sink"},
        std::vector<std::string>{"HOME=" + dir_.string(), "XDG_RUNTIME_DIR=" + dir_.string()}, dir_ / "server.log");
    const std::string probe = Pactl() + " info >/dev/null 2>&1";
    bool up = false;
    for (int i = 0; i < 50 && !up && server_->Running(); ++i) {
      std::this_thread::sleep_for(100ms);
      up = std::system(probe.c_str()) == 0;
    }
    if (!up) GTEST_SKIP() << "no PulseAudio server could be started here; see " << (dir_ / "server.log");
    // The Qt audio backend reads this when it first connects.
    ::setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
    static int argc = 1;
    static char name[] = "tikirama-sound-device-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) application_.emplace(argc, argv);
  }
  void TearDown() override {
    server_.reset();
    std::error_code ignored;
    if (!HasFailure()) fs::remove_all(dir_, ignored);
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

  fs::path dir_;
  std::string socket_;
  std::optional<Child> server_;
  std::optional<QCoreApplication> application_;
};

TEST_F(PulseDevice, ASynchronousSoundReachesTheServerWholeAndAtItsLevel) {
  MixingDevice mixer;
  AudioOutput output(mixer, OutputChoice::SystemDefault);
  ASSERT_EQ(output.Kind(), OutputKind::Device) << "Qt found no output on the private server";
  SleepingWait wait;
  SoundChannel channel(mixer, wait);

  // A null sink idles in blocks of two seconds and only takes up the low
  // latency the sink asks for once the block under way has run out.
  ASSERT_TRUE(SinkLatencyBelow(100ms)) << Output(Pactl() + " list sinks");

  const auto recording = dir_ / "recording.wav";
  Child recorder({"parecord", "--device=nullsink.monitor", "--latency-msec=20", "--file-format=wav",
                  recording.string()},
                 {"PULSE_SERVER=unix:" + socket_}, dir_ / "parecord.log");
  std::this_thread::sleep_for(500ms);

  // The user-interface thread sleeps through a synchronous sound: the output
  // must go on reading the mixer meanwhile.
  constexpr double ToneSeconds = 0.4;
  const auto tone = SineWave(ToneSeconds, 440);
  ASSERT_TRUE(channel.PlaySound(tone, SoundFlags::SND_SYNC | SoundFlags::SND_MEMORY));
  std::this_thread::sleep_for(2500ms);
  recorder.Stop();
  output.Close();

  const double length = std::atof(Output("sox --i -D " + recording.string() + " 2>/dev/null").c_str());
  EXPECT_GE(length, 2.5);
  const auto stat = Output("sox " + recording.string() + " -n stat 2>&1");
  const auto at = stat.find("Maximum amplitude:");
  ASSERT_NE(at, std::string::npos) << stat;
  EXPECT_NEAR(std::atof(stat.c_str() + at + 18), 0.5, 0.05) << stat;

  // Every sample of the tone arrived: the loud part of the recording is as
  // long as the tone, give or take a few milliseconds of its own fade through zero.
  const auto raw = dir_ / "recording.raw";
  ASSERT_EQ(std::system(("sox " + recording.string() + " -t raw -e signed -b 16 -c 1 " + raw.string() +
                         " remix 1 2>/dev/null").c_str()),
            0);
  std::ifstream in(raw, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  const auto loud = std::find_if(samples.begin(), samples.end(), [](auto s) { return std::abs(s) > 1000; });
  const auto lastLoud = std::find_if(samples.rbegin(), samples.rend(), [](auto s) { return std::abs(s) > 1000; });
  ASSERT_NE(loud, samples.end()) << "nothing was heard";
  const double heard = static_cast<double>(samples.rend() - lastLoud - (loud - samples.begin())) / MixRate;
  EXPECT_NEAR(heard, ToneSeconds, 0.01);
  // Without a gap: a sine at half scale stays above the threshold 96 % of the time.
  const auto loudCount = std::count_if(loud, lastLoud.base(), [](auto s) { return std::abs(s) > 1000; });
  EXPECT_GT(static_cast<double>(loudCount) / static_cast<double>(lastLoud.base() - loud), 0.9);
}

}  // namespace
}  // namespace tikirama
