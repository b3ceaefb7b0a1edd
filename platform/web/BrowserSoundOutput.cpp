#include "BrowserSoundOutput.h"

#include <emscripten.h>

#include "SampleSource.h"

namespace tikirama::web {

namespace {

EM_JS(void, web_audio_open, (int rate), { Tikirama.audioOpen(rate); });
// The frames the page's queue holds; -1 while the page has no audio context
// yet (it is made at the player's first click or key).
EM_JS(int, web_audio_queued, (), { return Tikirama.audioQueued(); });
EM_JS(void, web_audio_push, (const short* samples, int frames), {
  Tikirama.audioPush(HEAP16.subarray(samples >> 1, (samples >> 1) + frames * 2));
});
EM_JS(void, web_audio_playing, (int playing), { Tikirama.audioPlaying(playing !== 0); });

}  // namespace

bool BrowserSoundOutput::Open(SoundStream& stream) {
  stream_ = &stream;
  resting_ = false;
  web_audio_open(MixRate);
  return true;
}

void BrowserSoundOutput::Resume() {
  if (!stream_) return;
  resting_ = false;
  web_audio_playing(1);
}

void BrowserSoundOutput::Close() {
  stream_ = nullptr;
  resting_ = true;
  web_audio_playing(0);
}

void BrowserSoundOutput::Feed() {
  if (!stream_ || resting_) return;
  int queued = web_audio_queued();
  if (queued < 0) return;
  while (queued < AheadFrames) {
    const Pull pull = stream_->Fill(block_);
    web_audio_push(block_.data(), BlockFrames);
    queued += BlockFrames;
    if (pull == Pull::Pause && stream_->Idle()) {
      resting_ = true;
      web_audio_playing(0);
      return;
    }
  }
}

}  // namespace tikirama::web
