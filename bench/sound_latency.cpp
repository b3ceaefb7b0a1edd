// How long a sound takes from its request to the speaker, on the game's
// PulseAudio output into the sound server named by PULSE_SERVER
// (bench/sound_idle_quit.sh starts a private one). The latency is the wait from the request until the
// output takes the block holding the sound's first frame, plus that frame's
// place in the block, plus what the server still holds ahead of the block
// (its stream buffer and the sink's own latency). Measured while the stream
// runs and when it has rested, and for the first sound of the run and the
// first after a rest, which must be taken within 50 ms and whole; exits
// with 1 when one is not. The first sound is measured on the game's own
// output too, asked for before its plugin has opened the device.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommandOutput.h"
#include "EndWithoutStaticTeardown.h"
#include "LazySoundOutput.h"
#include "Mixer.h"
#include "PulseSoundOutput.h"
#include "SilentOutput.h"

namespace {

using namespace tikirama;
using namespace std::chrono_literals;

constexpr double FirstSoundTargetMs = 50;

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
    std::int64_t loud = 0;
    for (std::size_t i = 0; i < interleaved.size(); i += MixChannels) loud += interleaved[i] != 0;
    sounding += loud;
    taken = base + static_cast<std::int64_t>(interleaved.size() / MixChannels);
    return pull;
  }
  bool Idle() const override { return mixer_.Idle(); }

  std::atomic<std::int64_t> taken{0};
  std::atomic<std::int64_t> onset{-1};  // the first sounding frame's place in its block
  std::atomic<std::int64_t> sounding{0};  // the frames taken that were not silent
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

int MeasureLatency() {
  // The first sound of the run, asked for as soon as the output is open as
  // the opening show does, and the first after the stream has rested: each
  // must be taken within FirstSoundTargetMs of its request, and whole.
  auto wail = std::make_shared<SoundClip>();
  wail->samples.assign(static_cast<std::size_t>(MixRate / 2) * MixChannels, 8000);
  const auto wailFrames = static_cast<std::int64_t>(wail->samples.size() / MixChannels);
  bool firstSoundsMet = true;
  const auto first = [&](Mixer& mixer, WatchedStream& stream, const char* which) {
    stream.onset = -1;
    stream.sounding = 0;
    const auto asked = std::chrono::steady_clock::now();
    mixer.Start(wail);
    while (stream.onset.load() < 0 && std::chrono::steady_clock::now() - asked < 5s) std::this_thread::sleep_for(1ms);
    const double ms = stream.onset.load() < 0 ? 5000.0
                                              : std::chrono::duration<double, std::milli>(stream.onsetTakenAt - asked).count() +
                                                    static_cast<double>(stream.onset.load()) * 1000.0 / MixRate;
    std::this_thread::sleep_for(20ms);
    const double ahead = ServerLatencyMs();
    // Twice its length is time enough for the whole sound to be taken.
    std::this_thread::sleep_for(1s);
    const auto played = stream.sounding.load();
    const bool met = ms <= FirstSoundTargetMs && played == wailFrames;
    firstSoundsMet = firstSoundsMet && met;
    std::printf("%s: taken %.1f ms after its request (the server %.1f ms ahead), %lld of its %lld frames "
                "within a second%s\n",
                which, ms, ahead, static_cast<long long>(played), static_cast<long long>(wailFrames),
                met ? "" : "  MISSED");
  };

  // The game's own way: its output loaded from the plugin beside this
  // program and opened on a thread of its own, with the sound asked for at
  // once, before the device is open.
  {
    Mixer mixer;
    WatchedStream stream(mixer);
    LazySoundOutput output({std::filesystem::canonical("/proc/self/exe").parent_path()});
    mixer.SetOutput(&output);
    output.Open(stream);
    first(mixer, stream, "first sound of the game's start, asked for as its output opens");
    output.Close();
  }

  Mixer mixer;
  WatchedStream stream(mixer);
  SilentOutput whenGone;
  PulseSoundOutput output(whenGone);
  mixer.SetOutput(&output);
  if (!output.Open(stream)) {
    std::puts("no audio output");
    return 1;
  }
  auto tick = std::make_shared<SoundClip>();
  tick->samples.assign(441 * MixChannels, 8000);
  first(mixer, stream, "first sound of the run");
  std::this_thread::sleep_for(2s);
  const bool rested = output.Suspended();
  first(mixer, stream,
        rested ? "first sound after a rest (stream corked)" : "first sound after a rest (stream not corked)");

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
  if (!firstSoundsMet) std::printf("MISSED: a first sound was late or not whole (target %.0f ms).\n", FirstSoundTargetMs);
  return firstSoundsMet ? 0 : 1;
}

}  // namespace

int main() { tikirama::EndWithoutStaticTeardown(MeasureLatency()); }
