// How long a sound takes from its request to the speaker, on the Qt output
// into the sound server named by PULSE_SERVER (bench/sound_idle_quit.sh
// starts a private one). The latency is the wait from the request until the
// output takes the block holding the sound's first frame, plus that frame's
// place in the block, plus what the server still holds ahead of the block
// (its stream buffer and the sink's own latency). Measured while the stream
// runs and when it has rested.
#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommandOutput.h"
#include "Mixer.h"
#include "QtSoundOutput.h"

namespace {

using namespace tikirama;
using namespace std::chrono_literals;

// The mixer as the output sees it, counting the frames taken and finding the
// first frame of a sound.
class WatchedStream : public SoundStream {
 public:
  explicit WatchedStream(Mixer& mixer) : mixer_(mixer) {}
  Pull Fill(std::span<std::int16_t> interleaved) override {
    const Pull pull = mixer_.Fill(interleaved);
    const auto base = taken.load();
    if (onset.load() < 0) {
      for (std::size_t i = 0; i < interleaved.size(); i += MixChannels) {
        if (interleaved[i] != 0) {
          onsetTakenAt = std::chrono::steady_clock::now();
          onset = static_cast<std::int64_t>(i / MixChannels);
          break;
        }
      }
    }
    taken = base + static_cast<std::int64_t>(interleaved.size() / MixChannels);
    return pull;
  }
  bool Idle() const override { return mixer_.Idle(); }

  std::atomic<std::int64_t> taken{0};
  std::atomic<std::int64_t> onset{-1};  // the first sounding frame's place in its block
  std::chrono::steady_clock::time_point onsetTakenAt;  // written before onset

 private:
  Mixer& mixer_;
};

std::string Output(const std::string& command) { return testing::CommandOutput(command); }

// The server's "Buffer Latency" plus "Sink Latency" of our stream, in ms.
double ServerLatencyMs() {
  const auto inputs = Output("pactl list sink-inputs");
  const auto field = [&](const char* name) {
    const auto at = inputs.find(name);
    return at == std::string::npos ? 0.0 : std::atof(inputs.c_str() + at + std::string(name).size()) / 1000.0;
  };
  return field("Buffer Latency: ") + field("Sink Latency: ");
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  Mixer mixer;
  WatchedStream stream(mixer);
  QtSoundOutput output;
  mixer.SetOutput(&output);
  if (!output.Open(stream)) {
    std::puts("no audio output");
    return 1;
  }
  auto tick = std::make_shared<SoundClip>();
  tick->samples.assign(441 * MixChannels, 8000);

  const auto measure = [&](int count, std::chrono::milliseconds apart, bool keepAwake) {
    std::vector<double> taken, server;
    for (int i = 0; i < count; ++i) {
      if (keepAwake) mixer.Start(tick);  // a sound just before keeps the stream running
      std::this_thread::sleep_for(apart);
      stream.onset = -1;
      const auto asked = std::chrono::steady_clock::now();
      mixer.Start(tick);
      while (stream.onset.load() < 0) std::this_thread::sleep_for(1ms);
      const std::chrono::duration<double, std::milli> wait = stream.onsetTakenAt - asked;
      taken.push_back(wait.count() + static_cast<double>(stream.onset.load()) * 1000.0 / MixRate);
      std::this_thread::sleep_for(20ms);
      server.push_back(ServerLatencyMs());
    }
    std::printf("  request to the sound's first frame taken by the output: median %.1f ms, max %.1f ms\n",
                Median(taken), *std::ranges::max_element(taken));
    std::printf("  server buffer and sink ahead of it: median %.1f ms\n", Median(server));
    std::printf("  request to speaker: about %.1f ms\n", Median(taken) + Median(server));
  };
  std::puts("stream running (a sound every 100 ms):");
  measure(40, 100ms, true);
  std::puts("stream rested (one sound a second):");
  measure(8, 1000ms, false);
  output.Close();
  return 0;
}
