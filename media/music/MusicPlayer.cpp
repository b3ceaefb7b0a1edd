#include "MusicPlayer.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "ThemeInfo.h"

namespace tikirama {

std::string MidiErrorText(const std::string& midiBaseName) {
  std::string lower = midiBaseName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return "There has been an error playing a MIDI file (" + lower +
         ".mid).  Either the MIDI file could not be found or your system is not configured to play MIDI "
         "files.  Music has been switched off.";
}

MusicPlayer::MusicPlayer(GameSession& session, SequencerDevice& device, MessageBoxes& messages, TimerFactory& timers)
    : s_(session), device_(device), messages_(messages), musicTimer_(timers.MakeTimer([this] { MusicTimerTick(); })) {}

void MusicPlayer::StartMusicTimer(int intervalMs) {
  interval_ = intervalMs;
  musicTimer_->Start(intervalMs);
}

void MusicPlayer::SwitchOn() {
  midiOpen_ = false;
  interval_ = StartDelay;
  if (s_.SoundOn) StartMusicTimer(StartDelay);
}

void MusicPlayer::SwitchOff() {
  musicTimer_->Stop();
  device_.CloseAll();
  midiOpen_ = false;
}

// The timer is stopped even between two songs, when no song is open: its next
// tick would otherwise open the next song while the sound is off.
void MusicPlayer::SoundOff() {
  musicTimer_->Stop();
  if (!midiOpen_) return;
  device_.CloseAll();
  midiOpen_ = false;
}

// The timer keeps running, so the new theme's first song starts at its next tick.
void MusicPlayer::CloseMusic() {
  if (!midiOpen_) return;
  device_.CloseAll();
  midiOpen_ = false;
}

void MusicPlayer::Shutdown() {
  musicTimer_->Stop();
  device_.CloseAll();
  midiOpen_ = false;
}

// Restarting the running timer sets the wait for its next tick.
void MusicPlayer::MusicTimerTick() {
  if (musicTimer_->Active()) StartMusicTimer(PollInterval);
  else interval_ = PollInterval;
  PollMusic();
}

void MusicPlayer::PollMusic() {
  // The rules name the first song when the first game starts, so an empty name
  // only comes from a player used before any game: there is no file to play.
  if (s_.MidiBaseName.empty()) {
    FailMusic();
    return;
  }
  if (!midiOpen_) {
    if (!device_.Open(AppFile(s_, s_.MidiBaseName + ".MID"), Repertoire()) || !device_.Play()) {
      FailMusic();
      return;
    }
    midiOpen_ = true;
  }
  const auto mode = device_.StatusMode();
  if (!mode) {
    FailMusic();
    return;
  }
  if (mode->find("stopped") == std::string::npos) return;

  int song = s_.MidiBaseName.back() - '0' + 1;
  if (song == SongsPerTheme) song = 0;
  s_.MidiBaseName = s_.MidiBaseName.substr(0, 6) + static_cast<char>('0' + song);
  midiOpen_ = false;
  device_.CloseAll();
}

// Every song of every theme: a game may change theme while the music plays.
std::vector<std::string> MusicPlayer::Repertoire() const {
  std::vector<std::string> songs;
  for (int theme = 0; theme < ThemeCount; ++theme) {
    for (int song = 0; song < SongsPerTheme; ++song) songs.push_back(AppFile(s_, SongBaseName(theme, song) + ".MID"));
  }
  return songs;
}

// The timer is stopped before the box is shown: the box waits for the player,
// and a tick meanwhile would fail again and stack a second box on the first.
void MusicPlayer::FailMusic() {
  musicTimer_->Stop();
  messages_.Warn(MidiErrorTitle, MidiErrorText(s_.MidiBaseName));
  SwitchOff();
  if (SwitchedOff) SwitchedOff();
}

}  // namespace tikirama
