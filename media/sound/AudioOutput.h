#pragma once

#include <QThread>
#include <atomic>
#include <memory>

#include "MixingDevice.h"

namespace tikirama {

// Where the mix goes.
enum class OutputChoice {
  SystemDefault,  // the system's default audio output, or silence when it has none
  Silent,         // silence, consumed at the real rate as a device would
};

// What the output is actually doing.
enum class OutputKind { Device, Silent, Closed };

// The audio output: one long-lived Qt audio sink pulling the mixer in real
// time, opened once and never stopped while the program runs. It lives on a
// thread of its own, because a synchronous sound blocks the user-interface
// thread for its whole length and the sink must keep reading meanwhile.
// When the system lists no audio output, or the device fails, a silent output
// reads the mixer at the same rate, so the game's timing does not change.
// The application object must exist before the output is made.
class AudioOutput {
 public:
  AudioOutput(MixingDevice& mixer, OutputChoice choice);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  OutputKind Kind() const;
  // Stops the sink and the audio thread; the mixer is read no more.
  void Close();

 private:
  void OpenDevice();
  void OpenSilent();

  MixingDevice& mixer_;
  QThread thread_;
  std::unique_ptr<QObject> home_;  // lives on thread_; parent of the sink or the silent clock
  std::atomic<OutputKind> kind_{OutputKind::Closed};
};

}  // namespace tikirama
