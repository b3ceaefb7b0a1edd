/*
 * Turns a song file into a timeline in two steps, parsing the bytes and then timing the events,
 * and tells a player when its cursor next has work.
 */
#include "SongCursor.h"

#include <span>
#include <variant>

#include "FileLimits.h"
#include "SmfReader.h"

namespace tikirama {

std::optional<SongTimeline> LoadSong(const FileStore& files, const std::string& path) {
  const auto read = files.ReadAll(path, MaxSongFileBytes);
  const auto* bytes = std::get_if<std::string>(&read);
  if (!bytes) return std::nullopt;
  const auto file = ReadSmf(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  if (!file) return std::nullopt;
  return MakeTimeline(*file);
}

std::int64_t SongCursor::NextDue() const {
  // Once the last message is out, this still reports the song's end.
  return next_ < song_.messages.size() ? song_.messages[next_].micros : song_.lengthMicros;
}

}  // namespace tikirama
