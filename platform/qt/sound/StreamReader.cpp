/*
 * Fills the sink's read requests from the game's stream, and suspends or resumes the sink as the
 * stream falls idle or has sound again.
 */
#include "StreamReader.h"

#include <cstring>

#include "SampleSource.h"

namespace tikirama {

namespace {
constexpr qint64 BytesPerFrame = MixChannels * sizeof(std::int16_t);
}  // namespace

StreamReader::StreamReader(SoundStream& stream, QObject* parent) : QIODevice(parent), stream_(stream) {
  // Unbuffered, so that QIODevice does not read ahead of what the sink asks for.
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void StreamReader::RestIfIdle() {
  if (sink_ && sink_->state() != QAudio::SuspendedState && stream_.Idle()) sink_->suspend();
}

void StreamReader::WakeIfNeeded() {
  if (sink_ && sink_->state() == QAudio::SuspendedState && !stream_.Idle()) sink_->resume();
}

qint64 StreamReader::readData(char* data, qint64 maxSize) {
  // Part of a frame is left unread: with 4-byte frames, a request for 10 bytes returns 8.
  const qint64 frames = maxSize / BytesPerFrame;
  block_.resize(static_cast<std::size_t>(frames * MixChannels));
  const Pull pull = stream_.Fill(block_);
  std::memcpy(data, block_.data(), static_cast<std::size_t>(frames * BytesPerFrame));
  if (pull == Pull::Pause) QMetaObject::invokeMethod(this, [this] { RestIfIdle(); }, Qt::QueuedConnection);
  return frames * BytesPerFrame;
}

qint64 StreamReader::writeData(const char*, qint64) { return -1; }

}  // namespace tikirama
