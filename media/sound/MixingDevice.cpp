#include "MixingDevice.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tikirama {

namespace {

constexpr qint64 BytesPerFrame = MixChannels * sizeof(std::int16_t);

std::int16_t Saturated(int value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

MixingDevice::MixingDevice(QObject* parent) : QIODevice(parent) {
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void MixingDevice::Start(std::shared_ptr<const SoundClip> clip) {
  const std::scoped_lock hold(lock_);
  clip_ = std::move(clip);
  position_ = 0;
}

void MixingDevice::Stop() { Start(nullptr); }

void MixingDevice::SetMusicSource(SampleSource* music) {
  const std::scoped_lock hold(lock_);
  music_ = music;
}

void MixingDevice::Render(std::span<std::int16_t> frames) {
  const std::scoped_lock hold(lock_);
  if (music_) music_->Render(frames);
  else std::fill(frames.begin(), frames.end(), std::int16_t{0});
  if (!clip_) return;
  const auto count = std::min(frames.size(), clip_->samples.size() - position_);
  for (std::size_t i = 0; i < count; ++i)
    frames[i] = Saturated(frames[i] + clip_->samples[position_ + i]);
  position_ += count;
  if (position_ >= clip_->samples.size()) clip_.reset();
}

qint64 MixingDevice::bytesAvailable() const {
  // The mix never runs dry: silence follows the last effect.
  return 1 << 20;
}

qint64 MixingDevice::readData(char* data, qint64 maxSize) {
  const qint64 frames = maxSize / BytesPerFrame;
  // A block is small (the output asks for tens of milliseconds), so one
  // buffer per read costs little and keeps the device free of hidden state.
  std::vector<std::int16_t> block(static_cast<std::size_t>(frames * MixChannels));
  Render(block);
  std::memcpy(data, block.data(), static_cast<std::size_t>(frames * BytesPerFrame));
  return frames * BytesPerFrame;
}

qint64 MixingDevice::writeData(const char*, qint64) { return -1; }

}  // namespace tikirama
