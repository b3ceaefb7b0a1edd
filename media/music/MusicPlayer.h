#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "MessageBoxes.h"
#include "SequencerDevice.h"
#include "Timer.h"
#include "sound/MusicSwitch.h"

namespace tikirama {

// Plays the three songs of the current theme in turn, without end, while the
// music is switched on. A timer looks at the sequencer every five seconds,
// opens the next song when the last one has ended, and switches the music off
// with a message when a song cannot be played.
class MusicPlayer : public MusicSwitch {
 public:
  static constexpr int PollInterval = 5000;     // milliseconds between two looks at the song
  static constexpr int StartDelay = 100;        // milliseconds from switching on to the first song
  static constexpr int SongsPerTheme = 3;

  MusicPlayer(GameSession& session, SequencerDevice& device, MessageBoxes& messages, TimerFactory& timers);

  void SwitchOn() override;
  void SwitchOff() override;
  void SoundOff() override;
  void CloseMusic() override;
  void Shutdown() override;
  bool MidiOpen() const override { return midiOpen_; }

  // The tick of the music timer: the next look comes after the full interval.
  void MusicTimerTick();
  // Opens and starts the current song if none is open, and moves on to the
  // theme's next song once it has stopped.
  void PollMusic();

  bool MusicTimerActive() const { return musicTimer_->Active(); }
  // The wait before the music timer's next tick, whether it runs or not.
  int MusicTimerInterval() const { return interval_; }

 private:
  void FailMusic();
  std::vector<std::string> Repertoire() const;
  void StartMusicTimer(int intervalMs);

  GameSession& s_;
  SequencerDevice& device_;
  MessageBoxes& messages_;
  std::unique_ptr<Timer> musicTimer_;
  int interval_ = PollInterval;
  bool midiOpen_ = false;
};

// The text of the box that tells why the music was switched off.
std::string MidiErrorText(const std::string& midiBaseName);
inline constexpr const char* MidiErrorTitle = "MIDI Error";

}  // namespace tikirama
