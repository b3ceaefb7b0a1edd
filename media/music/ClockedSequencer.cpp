#include "ClockedSequencer.h"

#include "SongInstruments.h"

namespace tikirama {

ClockedSequencer::ClockedSequencer(MidiSynthesizer& synth, const FileStore& files)
    : synth_(synth), files_(files), player_([this] { PlaySongs(); }) {}

ClockedSequencer::~ClockedSequencer() {
  {
    std::lock_guard lock(mutex_);
    quitting_ = true;
  }
  changed_.notify_all();
  player_.join();
}

bool ClockedSequencer::Open(const std::string& path, std::span<const std::string> repertoire) {
  auto song = LoadSong(files_, path);
  if (!song) return false;
  // Opening the device may take a while; the thread sends nothing while no
  // song is open, so it is done before the lock is taken.
  if (!synthOpen_) synthOpen_ = synth_.Open(InstrumentsOfSongs(files_, repertoire));
  if (!synthOpen_) return false;
  std::lock_guard lock(mutex_);
  synth_.Reset();
  song_ = SongCursor(std::move(*song));
  state_ = SongState::Stopped;
  return true;
}

bool ClockedSequencer::Play() {
  {
    std::lock_guard lock(mutex_);
    if (state_ == SongState::Closed) return false;
    state_ = SongState::Playing;
    started_ = Clock::now();
  }
  changed_.notify_all();
  return true;
}

std::optional<std::string> ClockedSequencer::StatusMode() {
  std::lock_guard lock(mutex_);
  return StatusModeOf(state_);
}

void ClockedSequencer::CloseAll() {
  {
    std::lock_guard lock(mutex_);
    if (state_ != SongState::Closed) synth_.Reset();
    song_ = {};
    state_ = SongState::Closed;
  }
  changed_.notify_all();
}

void ClockedSequencer::PlaySongs() {
  std::unique_lock lock(mutex_);
  while (!quitting_) {
    if (state_ != SongState::Playing) {
      changed_.wait(lock);
      continue;
    }
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started_).count();
    while (song_.MessagesLeft() && song_.NextDue() <= now) song_.SendNext(synth_);
    if (!song_.MessagesLeft() && song_.NextDue() <= now) {
      state_ = SongState::Stopped;  // what still sounds is left to die away
      continue;
    }
    // Woken early by any change of song; the loop looks again.
    changed_.wait_until(lock, started_ + std::chrono::microseconds(song_.NextDue()));
  }
}

}  // namespace tikirama
