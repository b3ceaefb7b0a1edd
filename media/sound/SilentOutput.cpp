#include "SilentOutput.h"

#include <chrono>

#include "SampleSource.h"

namespace tikirama {

SilentOutput::~SilentOutput() { Close(); }

bool SilentOutput::Open(SoundStream& stream) {
  const std::scoped_lock hold(lock_);
  if (reader_.joinable() || closing_) return true;
  stream_ = &stream;
  reader_ = std::thread([this] { Read(); });
  return true;
}

void SilentOutput::Resume() {
  {
    const std::scoped_lock hold(lock_);
    resting_ = false;
  }
  wake_.notify_all();
}

void SilentOutput::Close() {
  {
    const std::scoped_lock hold(lock_);
    closing_ = true;
  }
  wake_.notify_all();
  if (reader_.joinable()) reader_.join();
}

bool SilentOutput::Resting() const {
  const std::scoped_lock hold(lock_);
  return resting_;
}

// Each tick reads exactly the frames that real time has brought since the
// reading began or last resumed.
void SilentOutput::Read() {
  using Clock = std::chrono::steady_clock;
  std::vector<std::int16_t> block;
  std::unique_lock hold(lock_);
  auto start = Clock::now();
  std::int64_t framesRead = 0;
  auto nextTick = start;
  while (!closing_) {
    if (resting_) {
      wake_.wait(hold, [this] { return closing_ || !resting_; });
      start = Clock::now();
      framesRead = 0;
      nextTick = start;
      continue;
    }
    nextTick += std::chrono::milliseconds(TickMs);
    if (wake_.wait_until(hold, nextTick, [this] { return closing_; })) break;
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    const std::int64_t due = elapsed.count() * MixRate / 1'000'000 - framesRead;
    if (due <= 0) continue;
    block.resize(static_cast<std::size_t>(due * MixChannels));
    hold.unlock();
    const Pull pull = stream_->Fill(block);
    hold.lock();
    framesRead += due;
    // The stream's Idle is asked under this lock: a request that has woken
    // the stream since Fill returned is either seen here or resumes after.
    if (pull == Pull::Pause && stream_->Idle()) resting_ = true;
  }
}

}  // namespace tikirama
