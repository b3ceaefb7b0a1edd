#include "SongCursor.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "SmfReader.h"

namespace tikirama {

std::optional<SongTimeline> LoadSong(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto file = ReadSmf(bytes);
  if (!file) return std::nullopt;
  return MakeTimeline(*file);
}

std::int64_t SongCursor::NextDue() const {
  return next_ < song_.messages.size() ? song_.messages[next_].micros : song_.lengthMicros;
}

}  // namespace tikirama
