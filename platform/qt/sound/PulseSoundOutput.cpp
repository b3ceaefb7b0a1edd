#include "PulseSoundOutput.h"

#include <pulse/pulseaudio.h>

namespace tikirama {

namespace {

constexpr std::uint32_t BytesOf(int ms) { return MixRate * ms / 1000 * StreamBlocks::BytesPerFrame; }

// About 80 ms of sound between the mixer and the speaker, asked for by the
// server in steps of 20 ms, as the sound of a reel frame must not wait much
// longer than the frame itself.
constexpr std::uint32_t TargetBytes = BytesOf(80);
constexpr std::uint32_t StepBytes = BytesOf(20);

void Forget(pa_operation* operation) {
  if (operation) pa_operation_unref(operation);
}

}  // namespace

PulseSoundOutput::~PulseSoundOutput() { Close(); }

bool PulseSoundOutput::Open(SoundStream& stream) {
  if (loop_) return false;
  source_ = &stream;
  blocks_.emplace(stream);
  loop_ = pa_threaded_mainloop_new();
  if (!loop_) return false;
  pa_threaded_mainloop_set_name(loop_, "tikirama audio");
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), TIKIRAMA_PRODUCT);
  if (!context_) {
    Close();
    return false;
  }
  pa_context_set_state_callback(context_, OnContextState, this);
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 ||
      pa_threaded_mainloop_start(loop_) < 0) {
    Close();
    return false;
  }
  pa_threaded_mainloop_lock(loop_);
  open_ = WaitUntilReady();
  pa_threaded_mainloop_unlock(loop_);
  if (!open_) Close();
  return open_;
}

bool PulseSoundOutput::WaitUntilReady() {
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) break;
    if (!PA_CONTEXT_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(loop_);
  }
  const pa_sample_spec format{PA_SAMPLE_S16NE, MixRate, MixChannels};
  stream_ = pa_stream_new(context_, TIKIRAMA_PRODUCT, &format, nullptr);
  if (!stream_) return false;
  pa_stream_set_state_callback(stream_, OnStreamState, this);
  pa_stream_set_write_callback(stream_, OnWritable, this);
  const std::uint32_t serverChooses = static_cast<std::uint32_t>(-1);
  const pa_buffer_attr buffer{.maxlength = serverChooses,
                              .tlength = TargetBytes,
                              .prebuf = serverChooses,
                              .minreq = StepBytes,
                              .fragsize = serverChooses};
  if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) return false;
  for (;;) {
    const pa_stream_state_t state = pa_stream_get_state(stream_);
    if (state == PA_STREAM_READY) return true;
    if (!PA_STREAM_IS_GOOD(state)) return false;
    pa_threaded_mainloop_wait(loop_);
  }
}

void PulseSoundOutput::OnContextState(pa_context* context, void* self) {
  auto& output = *static_cast<PulseSoundOutput*>(self);
  if (output.open_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) output.GiveWayToSilence();
  pa_threaded_mainloop_signal(output.loop_, 0);
}

void PulseSoundOutput::OnStreamState(pa_stream* stream, void* self) {
  auto& output = *static_cast<PulseSoundOutput*>(self);
  if (output.open_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) output.GiveWayToSilence();
  pa_threaded_mainloop_signal(output.loop_, 0);
}

void PulseSoundOutput::OnWritable(pa_stream*, std::size_t bytes, void* self) {
  auto& output = *static_cast<PulseSoundOutput*>(self);
  // A corked stream is fed by Resume.
  if (!output.corked_ && !output.failed_) output.Write(bytes);
}

void PulseSoundOutput::Write(std::size_t bytes) {
  const Pull pull = blocks_->Read(bytes);
  const auto samples = blocks_->Samples();
  if (!samples.empty()) pa_stream_write(stream_, samples.data(), samples.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE);
  if (pull == Pull::Pause && blocks_->Idle()) {
    // Everything the server still holds is silence by now, so it is
    // dropped: the next sound then starts the server's buffer instead of
    // following the silence out.
    corked_ = true;
    Forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
    Forget(pa_stream_flush(stream_, nullptr, nullptr));
  }
}

void PulseSoundOutput::GiveWayToSilence() {
  if (failed_) return;
  failed_ = true;
  whenGone_.Open(*source_);
}

void PulseSoundOutput::Resume() {
  if (!loop_) return;
  // The stream's own Fill may wake the mix (the music does), on the client
  // library's thread, which holds the lock already.
  const bool onLoopThread = pa_threaded_mainloop_in_thread(loop_) != 0;
  if (!onLoopThread) pa_threaded_mainloop_lock(loop_);
  if (failed_) whenGone_.Resume();
  if (corked_ && !failed_ && stream_ && !blocks_->Idle()) {
    corked_ = false;
    Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    // The server asked for a whole buffer when it was emptied: the sound's
    // first blocks go to it now, not at its next request.
    const std::size_t writable = pa_stream_writable_size(stream_);
    if (writable != static_cast<std::size_t>(-1) && writable > 0) Write(writable);
  }
  if (!onLoopThread) pa_threaded_mainloop_unlock(loop_);
}

bool PulseSoundOutput::Suspended() const {
  if (!loop_) return false;
  pa_threaded_mainloop_lock(loop_);
  const bool corked = corked_;
  pa_threaded_mainloop_unlock(loop_);
  return corked;
}

void PulseSoundOutput::Disconnect() {
  if (stream_) {
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    // What the server still holds is dropped: the program ends at once.
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
  }
  if (context_) {
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
  }
}

void PulseSoundOutput::Close() {
  if (loop_) {
    pa_threaded_mainloop_lock(loop_);
    Disconnect();
    open_ = false;
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
  }
}

}  // namespace tikirama
