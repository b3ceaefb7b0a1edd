#pragma once

#include <QAudioSink>
#include <QIODevice>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "SoundOutput.h"

namespace tikirama {

// The game's stream as the Qt audio sink reads it: an endless sequential
// device of whole frames. When the stream asks for a pause, the sink is
// suspended after the read (a sink may not be suspended inside its own
// read), and only if the stream still rests by then.
class StreamReader : public QIODevice {
 public:
  StreamReader(SoundStream& stream, QObject* parent);
  // The sink that reads this; suspended and resumed from here.
  void SetSink(QAudioSink* sink) { sink_ = sink; }

  bool isSequential() const override { return true; }
  // The stream never runs dry: silence follows the last sound.
  qint64 bytesAvailable() const override { return 1 << 20; }

  // Both run on the sink's thread.
  void RestIfIdle();
  void WakeIfNeeded();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  SoundStream& stream_;
  QPointer<QAudioSink> sink_;
  std::vector<std::int16_t> block_;
};

}  // namespace tikirama
