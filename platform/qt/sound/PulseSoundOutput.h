#pragma once

#include <optional>

#include "SoundOutput.h"
#include "StreamBlocks.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace tikirama {

// The sound output on the PulseAudio server of the desktop (or the one
// PULSE_SERVER names): one long-lived playback stream fed from the client
// library's thread whenever the server asks for more, about 80 ms ahead.
// When the stream pauses, the server's stream is corked and emptied of the
// silence it still held, and the thread sleeps; Resume uncorks it and
// hands the server the next sound at once. A server that goes away later
// hands the stream over to the output given for that (a silent one).
class PulseSoundOutput : public SoundOutput {
 public:
  // `whenGone` is opened if the server goes away; its owner closes it once
  // this output has closed.
  explicit PulseSoundOutput(SoundOutput& whenGone) : whenGone_(whenGone) {}
  ~PulseSoundOutput() override;
  PulseSoundOutput(const PulseSoundOutput&) = delete;
  PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

  // False when no server answers or it refuses the stream.
  bool Open(SoundStream& stream) override;
  void Resume() override;
  void Close() override;

  // Whether the stream is corked right now; for the tests.
  bool Suspended() const;

 private:
  static void OnContextState(pa_context* context, void* self);
  static void OnStreamState(pa_stream* stream, void* self);
  static void OnWritable(pa_stream* stream, std::size_t bytes, void* self);
  // These run with the client library's lock held.
  bool WaitUntilReady();
  void Write(std::size_t bytes);
  void GiveWayToSilence();
  void Disconnect();


  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  SoundStream* source_ = nullptr;
  std::optional<StreamBlocks> blocks_;  // read from the library's thread, under its lock
  bool open_ = false;
  bool corked_ = false;
  bool failed_ = false;  // the server went away; whenGone_ plays
  SoundOutput& whenGone_;
};

}  // namespace tikirama
