#pragma once

#include <cstdint>
#include <span>

namespace tikirama {

// What a stream tells its output after each block.
enum class Pull {
  More,   // keep pulling at the real rate
  Pause,  // nothing plays: the output may rest until Resume (see SoundStream::Idle)
};

// The endless stream of sound an output plays: the game's mixer.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // Called by the output, on its own audio thread, for each block it is about
  // to play: fills interleaved stereo frames at MixRate (interleaved.size()
  // / 2 frames). The stream times its sounds by when these calls come, so an
  // output calls it as its device takes the blocks, in blocks of a few tens
  // of milliseconds at most.
  virtual Pull Fill(std::span<std::int16_t> interleaved) = 0;
  // True from a Fill that answered Pause until the next sound is asked for.
  // An output that rests later than inside Fill (on another thread, after a
  // queued call) checks this at the moment it rests, so that a Resume that
  // came in between is not lost.
  virtual bool Idle() const = 0;
};

// A sound output of the front end, pulling a stream in real time from its
// own thread: a Qt audio sink, a Windows wave-out device, or silence read at
// the device's rate.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Opens the device and starts pulling `stream`, which outlives the output.
  // False when there is no device to play on; the output then never calls
  // the stream.
  virtual bool Open(SoundStream& stream) = 0;
  // The stream has something to play again after it answered Pause: pulling
  // resumes within a block or two. Called from any thread; returns at once.
  virtual void Resume() = 0;
  // Stops the pulling for good and lets the device go. When it returns, Fill
  // is not running and is not called again. Quick: the program waits for it
  // when it ends.
  virtual void Close() = 0;
};

}  // namespace tikirama
