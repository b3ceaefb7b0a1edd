#pragma once

#include <QIODevice>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "SampleSource.h"
#include "SoundClip.h"

namespace tikirama {

// The one mixer of the game, read by the audio output as an endless stream
// in the mix format: the sound effect now playing plus the music, or silence.
// The user-interface thread starts and stops effects and plugs in the music;
// the audio thread reads. The two meet under one lock, held only for the
// copying of a block.
class MixingDevice : public QIODevice {
 public:
  explicit MixingDevice(QObject* parent = nullptr);

  // Starts a clip from its first frame, cutting off the one still playing.
  void Start(std::shared_ptr<const SoundClip> clip);
  // Cuts off the effect still playing.
  void Stop();
  // Adds the samples of `music` to every block from now on; nullptr removes
  // it. Its Render runs on the audio thread, under the mixer's lock, so once
  // this returns the old source is no longer called.
  void SetMusicSource(SampleSource* music);

  // Fills interleaved stereo frames with the next block of the mix. The audio
  // output calls this through read(); tests call it directly.
  void Render(std::span<std::int16_t> frames);

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  std::mutex lock_;
  std::shared_ptr<const SoundClip> clip_;
  std::size_t position_ = 0;  // the next sample of clip_ to play
  SampleSource* music_ = nullptr;
};

}  // namespace tikirama
