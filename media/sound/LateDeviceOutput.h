#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "SilentOutput.h"
#include "SoundOutput.h"

namespace tikirama {

// The game's sound output when its device opens later than the game: the
// Windows front end opens the wave device once the first frame is on the
// screen, the Linux front end loads its sound plugin on a thread. The game
// opens this output as it is made, and it answers that it plays. Until the
// front end hands over the device with OpenDevice the stream is not read,
// and a sound asked for meanwhile starts with the device. Without a device,
// or when it does not open, a silent output reads the stream at the real
// rate, so that sounds still end in time and the game plays on.
class LateDeviceOutput : public SoundOutput {
 public:
  LateDeviceOutput() = default;
  ~LateDeviceOutput() override;
  LateDeviceOutput(const LateDeviceOutput&) = delete;
  LateDeviceOutput& operator=(const LateDeviceOutput&) = delete;

  // Keeps the stream for OpenDevice; false after Close or a second time.
  bool Open(SoundStream& stream) override;
  // May come from any thread, the device's own among them, and takes no lock.
  void Resume() override;
  void Close() override;

  // Opens `device` on the stream the game gave and keeps it, or opens the
  // silent output when there is no device or it does not open; true when
  // the device plays. Does nothing before Open, after Close or a second
  // time. The front end never calls it while Close runs.
  bool OpenDevice(std::unique_ptr<SoundOutput> device);
  // The silent output, for a device that hands the stream over to it when
  // its server goes away.
  SilentOutput& Silence() { return silence_; }
  // Whether the device reads the stream; for the tests.
  bool OnDevice() const;

 private:
  // A device may hold on to the silence, so the silence outlives it.
  SilentOutput silence_;
  std::unique_ptr<SoundOutput> device_;
  std::mutex lock_;
  SoundStream* stream_ = nullptr;
  bool deviceHandedOver_ = false;
  bool closed_ = false;
  std::atomic<SoundOutput*> reading_{nullptr};  // the device or the silence, once opened
};

}  // namespace tikirama
