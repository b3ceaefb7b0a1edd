/*
 * Ties the mixer, channel, menu and play operations together, then finds an output to pull the
 * mix: the given device if it opens, otherwise a silent one. Shutdown goes from the music player
 * to the mixer to the output. The destructor repeats only the last step, which skips Close when
 * the output is already gone.
 */
#include "SoundSystem.h"

#include "SilentOutput.h"

namespace tikirama {

SoundSystem::SoundSystem(GameSession& session, const FileStore& files, RandomSource& random,
                         std::function<bool()> windowMinimized, MenuMarks& marks, std::unique_ptr<SoundOutput> device,
                         std::unique_ptr<SoundWait> wait)
    : wait_(wait ? std::move(wait) : std::make_unique<SleepingWait>()),
      channel_(mixer_, *wait_, files),
      menu_(session, marks),
      board_(session, files, random, channel_, menu_, std::move(windowMinimized)),
      output_(std::move(device)) {
  menu_.MarkStartUp();
  // The mixer must know whom to wake before the output first reads it.
  if (output_) {
    mixer_.SetOutput(output_.get());
    if (output_->Open(mixer_)) {
      kind_ = OutputKind::Device;
      return;
    }
  }
  output_ = std::make_unique<SilentOutput>();
  mixer_.SetOutput(output_.get());
  output_->Open(mixer_);
  kind_ = OutputKind::Silent;
}

SoundSystem::~SoundSystem() { CloseOutput(); }

void SoundSystem::SetMusicSwitch(MusicSwitch* music) {
  music_ = music;
  menu_.SetMusicSwitch(music);
  board_.SetMusicSwitch(music);
}

void SoundSystem::Shutdown() {
  if (music_) music_->Shutdown();
  mixer_.Stop();
  CloseOutput();
}

void SoundSystem::CloseOutput() {
  mixer_.SetMusicSource(nullptr);
  // The mixer lets go of the output before it is destroyed, so no wake-up can reach a dead object.
  // Close then ends the pulling before reset frees it.
  mixer_.SetOutput(nullptr);
  if (output_) output_->Close();
  output_.reset();
  kind_ = OutputKind::Closed;
}

}  // namespace tikirama
