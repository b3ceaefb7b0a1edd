/*
 * Holds the stream from Open until OpenDevice chooses its reader, the device or the silent output;
 * Resume and Close then go to that reader. The lock guards the state they share.
 */
#include "DeferredOutput.h"

#include <utility>

namespace tikirama::win32 {

DeferredOutput::DeferredOutput(std::unique_ptr<SoundOutput> device) : device_(std::move(device)) {}

DeferredOutput::~DeferredOutput() { Close(); }

bool DeferredOutput::Open(SoundStream& stream) {
  const std::scoped_lock hold(lock_);
  // Closing is final, and a second stream is refused.
  if (closed_ || stream_) return false;
  stream_ = &stream;
  return true;
}

void DeferredOutput::Resume() {
  const std::scoped_lock hold(lock_);
  if (reading_) reading_->Resume();
}

void DeferredOutput::Close() {
  SoundOutput* reading = nullptr;
  {
    const std::scoped_lock hold(lock_);
    closed_ = true;
    // Taking the pointer out makes a second Close, such as the destructor's, find nothing to
    // close.
    reading = std::exchange(reading_, nullptr);
  }
  if (reading) reading->Close();
}

void DeferredOutput::OpenDevice() {
  SoundStream* stream = nullptr;
  {
    const std::scoped_lock hold(lock_);
    if (closed_ || reading_ || !stream_) return;
    stream = stream_;
  }
  // Close comes on this thread too, so the output cannot close meanwhile.
  SoundOutput* opened = &silent_;
  if (device_ && device_->Open(*stream)) opened = device_.get();
  else silent_.Open(*stream);
  const std::scoped_lock hold(lock_);
  reading_ = opened;
}

}  // namespace tikirama::win32
