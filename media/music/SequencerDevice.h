#pragma once

#include <optional>
#include <span>
#include <string>

namespace tikirama {

// The music player's view of the MIDI sequencer: one song at a time, opened
// from a file, played from its start and asked whether it still plays.
class SequencerDevice {
 public:
  virtual ~SequencerDevice() = default;
  // Loads the song; false when the file is missing or not a MIDI file, or
  // when there is nothing that could play it. `repertoire` names every song
  // the player may open, this one among them: the first open readies the
  // synthesizer for all their instruments at once.
  virtual bool Open(const std::string& path, std::span<const std::string> repertoire) = 0;
  // Starts the open song; false when no song is open.
  virtual bool Play() = 0;
  // "playing" while the song runs, "stopped" before it was started and once it
  // has ended; nothing when no song is open.
  virtual std::optional<std::string> StatusMode() = 0;
  // Stops and forgets the song, if any. Never fails.
  virtual void CloseAll() = 0;
};

// Where a sequencer's song stands.
enum class SongState { Closed, Stopped, Playing };

// The answer of StatusMode for a song in `state`.
inline std::optional<std::string> StatusModeOf(SongState state) {
  switch (state) {
    case SongState::Closed: return std::nullopt;
    case SongState::Stopped: return "stopped";
    case SongState::Playing: return "playing";
  }
  return std::nullopt;
}

}  // namespace tikirama
