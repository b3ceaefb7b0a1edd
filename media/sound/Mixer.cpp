#include "Mixer.h"

#include <algorithm>

namespace tikirama {

namespace {

// More requests than one reading of the stream ever meets; past this, while
// no output takes the stream, the oldest are dropped.
constexpr std::size_t MaxWaitingRequests = 256;

std::int16_t Saturated(int value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

std::int64_t FramesIn(std::chrono::microseconds span) {
  return span.count() * MixRate / 1'000'000;
}

}  // namespace

std::chrono::microseconds SteadyNow() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

Mixer::Mixer(Clock clock) : clock_(std::move(clock)) {}

void Mixer::SetOutput(SoundOutput* output) {
  const std::scoped_lock hold(lock_);
  output_ = output;
}

void Mixer::Start(std::shared_ptr<const SoundClip> clip) { Ask(std::move(clip)); }

void Mixer::Stop() { Ask(nullptr); }

void Mixer::Ask(std::shared_ptr<const SoundClip> clip) {
  Request request{0, clock_(), false, std::move(clip)};
  {
    const std::scoped_lock hold(lock_);
    if (anchored_) {
      const std::int64_t earliest = requests_.empty() ? streamFrame_ : requests_.back().frame;
      request.frame = std::clamp(FramesIn(request.asked) + lead_, earliest,
                                 std::max(earliest, streamFrame_ + MaxLeadFrames));
      request.placed = true;
    }
    requests_.push_back(std::move(request));
    if (requests_.size() > MaxWaitingRequests) requests_.pop_front();
  }
  Wake();
}

void Mixer::Wake() {
  SoundOutput* output = nullptr;
  {
    const std::scoped_lock hold(lock_);
    silentFrames_ = 0;
    if (!idle_) return;
    idle_ = false;
    output = output_;
  }
  if (output) output->Resume();
}

void Mixer::SetMusicSource(SampleSource* music) {
  {
    const std::scoped_lock hold(musicLock_);
    if (music_) music_->Woken = nullptr;
    music_ = music;
    if (music_) music_->Woken = [this] { Wake(); };
  }
  if (music) Wake();
}

bool Mixer::Idle() const {
  const std::scoped_lock hold(lock_);
  return idle_;
}

// Requests made while no block was taken (before the first, or while the
// output rested) start with the block now being filled and keep their
// spacing from the first of them.
void Mixer::PlaceWaitingRequests() {
  std::int64_t earliest = streamFrame_;
  std::chrono::microseconds first{0};
  bool firstSeen = false;
  for (Request& request : requests_) {
    if (request.placed) {
      earliest = request.frame;
      continue;
    }
    if (!firstSeen) {
      first = request.asked;
      firstSeen = true;
    }
    request.frame = std::clamp(streamFrame_ + FramesIn(request.asked - first), earliest,
                               std::max(earliest, streamFrame_ + MaxLeadFrames));
    request.placed = true;
    earliest = request.frame;
  }
}

void Mixer::MixClip(std::span<std::int16_t> frames) {
  if (!clip_) return;
  const auto count = std::min(frames.size(), clip_->samples.size() - position_);
  for (std::size_t i = 0; i < count; ++i) frames[i] = Saturated(frames[i] + clip_->samples[position_ + i]);
  position_ += count;
  if (position_ >= clip_->samples.size()) clip_.reset();
}

Pull Mixer::Fill(std::span<std::int16_t> interleaved) {
  const auto now = clock_();
  if (interleaved.size() % MixChannels != 0) {
    interleaved.back() = 0;  // half a frame is never played
    interleaved = interleaved.first(interleaved.size() - interleaved.size() % MixChannels);
  }
  const auto frames = static_cast<std::int64_t>(interleaved.size() / MixChannels);

  bool musicSounds = false;
  {
    const std::scoped_lock holdMusic(musicLock_);
    musicSounds = music_ && music_->Render(interleaved);
    if (!music_) std::fill(interleaved.begin(), interleaved.end(), std::int16_t{0});
  }

  const std::scoped_lock hold(lock_);
  PlaceWaitingRequests();
  // A block in which a sound ends still counts as sounding.
  const bool effectSounds = clip_ || !requests_.empty();
  std::int64_t at = 0;
  for (;;) {
    while (!requests_.empty() && requests_.front().frame <= streamFrame_ + at) {
      clip_ = std::move(requests_.front().clip);
      position_ = 0;
      requests_.pop_front();
    }
    if (at == frames) break;
    const std::int64_t until =
        requests_.empty() ? frames : std::min(frames, requests_.front().frame - streamFrame_);
    MixClip(interleaved.subspan(static_cast<std::size_t>(at * MixChannels),
                                static_cast<std::size_t>((until - at) * MixChannels)));
    at = until;
  }
  streamFrame_ += frames;
  // The lead is the largest one seen over the last few blocks: a block taken
  // a little early or late moves no request, so the requests keep their
  // spacing, while an output that has fallen behind for good (after a stall)
  // is followed once the window has passed: at once in silence, and while
  // sounds play only a quarter as fast as time goes, so that quick sounds
  // never run into one another.
  if (!anchored_) recentLeads_.clear();
  recentLeads_.push_back({now, streamFrame_ - FramesIn(now)});
  while (recentLeads_.front().first < now - LeadWindow) recentLeads_.pop_front();
  const std::int64_t latest = std::max_element(recentLeads_.begin(), recentLeads_.end(), [](const auto& a, const auto& b) {
    return a.second < b.second;
  })->second;
  if (!anchored_ || !effectSounds || latest >= lead_) lead_ = latest;
  else lead_ = std::max(latest, lead_ - FramesIn(now - lastFill_) / 4);
  lastFill_ = now;
  anchored_ = true;

  if (effectSounds || clip_ || !requests_.empty() || musicSounds) {
    silentFrames_ = 0;
    return Pull::More;
  }
  silentFrames_ += frames;
  if (silentFrames_ < RestAfterFrames) return Pull::More;
  // The next request starts with the first block taken after the rest.
  idle_ = true;
  anchored_ = false;
  silentFrames_ = 0;
  return Pull::Pause;
}

}  // namespace tikirama
