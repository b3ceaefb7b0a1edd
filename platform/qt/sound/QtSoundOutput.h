#pragma once

#include <QThread>
#include <memory>

#include "SilentOutput.h"
#include "SoundOutput.h"

namespace tikirama {

// The sound output on Qt Multimedia: one long-lived audio sink pulling the
// game's stream from a thread of its own, because a synchronous sound blocks
// the user-interface thread for its whole length and the sink must keep
// reading meanwhile. When the stream pauses, the sink is suspended (the
// sound server's stream is corked) and the thread sleeps; Resume wakes it.
// A device that fails later (unplugged, server gone) gives way to a silent
// output. The application object must exist before the output opens.
class QtSoundOutput : public SoundOutput {
 public:
  QtSoundOutput();
  ~QtSoundOutput() override;
  QtSoundOutput(const QtSoundOutput&) = delete;
  QtSoundOutput& operator=(const QtSoundOutput&) = delete;

  // False when the system lists no audio output or the sink does not start.
  bool Open(SoundStream& stream) override;
  void Resume() override;
  void Close() override;

  // Whether the sink is suspended right now; for the tests.
  bool Suspended() const;

 private:
  void GiveWayToSilence();

  QThread thread_;
  std::unique_ptr<QObject> home_;  // lives on thread_; parent of the sink and the reader
  SoundStream* stream_ = nullptr;
  SilentOutput silence_;  // takes over when the device fails
};

}  // namespace tikirama
