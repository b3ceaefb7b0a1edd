#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "FileStore.h"
#include "MidiSynthesizer.h"
#include "SequencerDevice.h"
#include "SongCursor.h"

namespace tikirama {

// The game's MIDI sequencer for a synthesizer that plays messages as they
// come, such as the system's MIDI output. A thread of its own sleeps until
// the next message of the song is due and sends it then; while no song
// plays the thread sleeps until one does. Closing a song sends the
// synthesizer's reset, which releases the notes that still sound.
class ClockedSequencer : public SequencerDevice {
 public:
  // `synth` and `files`, which the song files are read through, outlive the
  // sequencer.
  ClockedSequencer(MidiSynthesizer& synth, const FileStore& files);
  ~ClockedSequencer() override;
  ClockedSequencer(const ClockedSequencer&) = delete;
  ClockedSequencer& operator=(const ClockedSequencer&) = delete;

  bool Open(const std::string& path, std::span<const std::string> repertoire) override;
  // Opens a song with itself for the repertoire.
  bool Open(const std::string& path) { return Open(path, std::span(&path, 1)); }
  bool Play() override;
  std::optional<std::string> StatusMode() override;
  void CloseAll() override;

 private:
  using Clock = std::chrono::steady_clock;

  void PlaySongs();

  MidiSynthesizer& synth_;
  const FileStore& files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool synthOpen_ = false;  // only the thread that opens songs touches it
  bool quitting_ = false;
  SongState state_ = SongState::Closed;
  SongCursor song_;
  Clock::time_point started_;
  std::thread player_;  // last, so that it starts after everything it reads
};

}  // namespace tikirama
