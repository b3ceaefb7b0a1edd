#pragma once

#include <memory>
#include <mutex>

#include "SilentOutput.h"
#include "SoundOutput.h"

namespace tikirama::win32 {

// The game's sound output with its device opened once the first frame is on
// the screen: opening the wave device takes a tenth of a second under wine
// (its audio driver starts and meets the sound server), which the first
// frame need not wait for. The game opens this output as it is made, and it
// answers that it plays; the front end opens the device with OpenDevice
// once the window is drawn. Until then the stream is not read, and a sound
// asked for meanwhile starts with the device. Without a device the stream is
// read in silence, as the game reads it when no device opens at all.
class DeferredOutput : public SoundOutput {
 public:
  explicit DeferredOutput(std::unique_ptr<SoundOutput> device);
  ~DeferredOutput() override;
  DeferredOutput(const DeferredOutput&) = delete;
  DeferredOutput& operator=(const DeferredOutput&) = delete;

  // Keeps the stream for OpenDevice.
  bool Open(SoundStream& stream) override;
  void Resume() override;
  void Close() override;

  // Opens the device on the stream the game gave, or the silent output when
  // there is none; does nothing before Open, after Close or a second time.
  // Called on the thread that calls Close.
  void OpenDevice();

 private:
  std::unique_ptr<SoundOutput> device_;
  SilentOutput silent_;
  std::mutex lock_;
  SoundStream* stream_ = nullptr;
  SoundOutput* reading_ = nullptr;  // the output that reads the stream, once opened
  bool closed_ = false;
};

}  // namespace tikirama::win32
