/*
 * Holds the stream until a device is offered, then lets either that device or the silence read it.
 * The lock guards the handover flags, while the atomic pointer tells Resume and Close which output
 * is active.
 */
#include "LateDeviceOutput.h"

#include <utility>

namespace tikirama {

LateDeviceOutput::~LateDeviceOutput() { Close(); }

bool LateDeviceOutput::Open(SoundStream& stream) {
  const std::scoped_lock hold(lock_);
  if (closed_ || stream_) return false;
  stream_ = &stream;
  return true;
}

void LateDeviceOutput::Resume() {
  if (SoundOutput* output = reading_.load()) output->Resume();
}

void LateDeviceOutput::Close() {
  {
    const std::scoped_lock hold(lock_);
    closed_ = true;
  }
  // The exchange takes the pointer away first, so later Resume calls find nothing to wake.
  if (SoundOutput* output = reading_.exchange(nullptr)) output->Close();
  // The device may have handed the stream over to the silence.
  silence_.Close();
}

bool LateDeviceOutput::OpenDevice(std::unique_ptr<SoundOutput> device) {
  SoundStream* stream = nullptr;
  {
    const std::scoped_lock hold(lock_);
    if (closed_ || deviceHandedOver_ || !stream_) return false;
    deviceHandedOver_ = true;
    stream = stream_;
  }
  if (device && device->Open(*stream)) {
    device_ = std::move(device);
    // Published only after a successful open, so Resume never reaches an unopened device.
    reading_ = device_.get();
    return true;
  }
  silence_.Open(*stream);
  reading_ = &silence_;
  return false;
}

bool LateDeviceOutput::OnDevice() const { return device_ && reading_.load() == device_.get(); }

}  // namespace tikirama
