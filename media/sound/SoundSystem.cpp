#include "SoundSystem.h"

namespace tikirama {

SoundSystem::SoundSystem(GameSession& session, RandomSource& random, std::function<bool()> windowMinimized,
                         OutputChoice output)
    : channel_(mixer_, wait_),
      output_(mixer_, output),
      menu_(session),
      board_(session, random, channel_, menu_, std::move(windowMinimized)) {}

SoundSystem::~SoundSystem() {
  mixer_.SetMusicSource(nullptr);
  output_.Close();
}

void SoundSystem::SetMusicSwitch(MusicSwitch* music) {
  music_ = music;
  menu_.SetMusicSwitch(music);
  board_.SetMusicSwitch(music);
}

void SoundSystem::Shutdown() {
  if (music_) music_->Shutdown();
  mixer_.Stop();
  mixer_.SetMusicSource(nullptr);
  output_.Close();
}

}  // namespace tikirama
