#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FileStore.h"
#include "MidiSynthesizer.h"
#include "SongTimeline.h"

namespace tikirama {

// Reads a song file through `files`; nothing when it is missing, is no
// regular file, is longer than MaxSongFileBytes or is not a MIDI file.
std::optional<SongTimeline> LoadSong(const FileStore& files, const std::string& path);

// A song as a sequencer plays it: how far its messages have gone out.
class SongCursor {
 public:
  SongCursor() = default;
  explicit SongCursor(SongTimeline song) : song_(std::move(song)) {}

  bool MessagesLeft() const { return next_ < song_.messages.size(); }
  // When the next message is due, in microseconds from the song's start, or
  // where the song ends once all are out.
  std::int64_t NextDue() const;
  // Sends the next message; only while MessagesLeft().
  void SendNext(MidiSynthesizer& synth) { synth.Send(song_.messages[next_++]); }

 private:
  SongTimeline song_;
  std::size_t next_ = 0;
};

}  // namespace tikirama
